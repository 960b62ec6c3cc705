/*
 * Builds a modeless, parentless message box around one file path and returns while it is still
 * open, so the pointer handed back is valid only until the box closes and deletes itself.
 */
#include "recording/KeptRecordingMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(KeptRecordingMessage)
};

} // namespace

QMessageBox* showKeptRecordingMessage(const QString& file,
                                      std::function<void(const QString& file)> reveal) {
    const QString title = Texts::tr("录制文件没有保存");
    auto* box = new QMessageBox(QMessageBox::Information, title, title, QMessageBox::NoButton);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(Texts::tr("录制文件仍保存在：%1").arg(QDir::toNativeSeparators(file)));
    // A path is plain text, never markup Qt might guess.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QPushButton* open = box->addButton(Texts::tr("打开所在文件夹"), QMessageBox::ActionRole);
    box->addButton(Texts::tr("好"), QMessageBox::AcceptRole);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The box outlives this call, so the lambda keeps its own copies of the path and the callback.
    // `reveal` must not be empty, since calling an empty std::function throws.
    QObject::connect(open, &QPushButton::clicked, box,
                     [file, reveal = std::move(reveal)] { reveal(file); });
    box->open();
    return box;
}
