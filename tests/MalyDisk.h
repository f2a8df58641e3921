// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

// A small tmpfs of our own, mounted in a temporary folder while the object
// lives: a disk that really fills up, or really is read-only. Mounting needs
// root; where it is refused, `proc` says why and tests skip.
class TMalyDisk {
public:
  explicit TMalyDisk(const char *velikost = "size=256k");
  ~TMalyDisk();
  TMalyDisk(const TMalyDisk &) = delete;
  TMalyDisk &operator=(const TMalyDisk &) = delete;

  bool pripojen() const { return pripojen_; }
  const QString &proc() const { return proc_; }
  QString slozka() const { return dir_.path(); }
  QString cesta(const QString &jmeno) const { return dir_.filePath(jmeno); }

  // Writes a file "vypln" until the disk is full, then gives back
  // `nechatVolne` bytes of it. False if the disk never said it was full.
  bool zaplnit(off_t nechatVolne = 0) const;
  // From now on nothing on it can be changed.
  bool zamkni() const;

private:
  QTemporaryDir dir_;
  bool pripojen_ = false;
  QString proc_;
};
