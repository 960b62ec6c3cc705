#include "editor/WarningAlert.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WarningAlert)
};

QMessageBox* warningAlert(const QString& message, const QString& details, QWidget* parent) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, message, message, QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(details);
    // Qt guesses the details' format and opens the links of rich text: keep them plain.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    box->addButton(Texts::tr("好"), QMessageBox::AcceptRole);
    if (parent)
        box->setWindowModality(Qt::WindowModal);
    else
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

} // namespace

QMessageBox* showWarningAlert(const QString& message, const QString& details, QWidget* parent) {
    QMessageBox* box = warningAlert(message, details, parent);
    box->open();
    return box;
}

void runWarningAlert(const QString& message, const QString& details, QWidget* parent) {
    // exec() deletes a box marked delete-on-close once it returns.
    warningAlert(message, details, parent)->exec();
}
