#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every modal message of the program goes through here, so tests can take
// the boxes instead of being blocked by them.
namespace Zpravy {

enum class Druh { Zprava, Chyba };

// A modal box with the text and an OK button.
void Ukaz(QWidget *rodic, Druh druh, const QString &text);

// While set, Ukaz hands the message to it and shows nothing.
using Zachytavac = std::function<void(Druh druh, const QString &text)>;
void Zachytavej(Zachytavac zachytavac);

} // namespace Zpravy
