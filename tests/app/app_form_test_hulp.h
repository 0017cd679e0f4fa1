#pragma once
// What the tests of the started program and its forms share besides app_test_hulp.h: the user's actions in
// the file dialogs they open.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include "../ui/venster_hulp.h"
#include "app_test_hulp.h"

// The user types `pad` into an open file dialog and confirms it.
inline void kies_in_bestandsdialoog(QFileDialog* d, const QString& pad) {
  auto* naam = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(naam, nullptr);
  naam->setText(pad);
  QMetaObject::invokeMethod(d, "accept");
}

// Answers the next file dialog with `pad`, or cancels it when `pad` is empty.
inline void bij_volgende_bestandsdialoog(const QString& pad, QString* voorgesteld = nullptr) {
  bij_volgend_venster([pad, voorgesteld](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    if (voorgesteld) *voorgesteld = QFileInfo(d->selectedFiles().value(0)).fileName();
    if (pad.isEmpty()) return d->reject();
    kies_in_bestandsdialoog(d, pad);
  });
}

// Answers the next file dialog as the user does: types `pad` into its name field and presses Enter. A name
// typed there replaces the one the dialog proposed only while the field has the focus.
inline void typ_in_bestandsdialoog(const QString& pad) {
  bij_volgend_venster([pad](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    auto* naam = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(naam, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] {
      QApplication::setActiveWindow(d);
      naam->setFocus();
      return naam->hasFocus();
    }));
    naam->selectAll();
    QTest::keyClicks(naam, pad);
    QTest::keyClick(naam, Qt::Key_Return);
  });
}
