#include "app/WarningAlert.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WarningAlert)
};

// The window manager writes the title in the frame beside its icon and buttons: a box only as
// wide as a short message ("保存失败" over "磁盘空间不足") had its title cut to "…".
void makeRoomForTheTitle(QMessageBox& box, const QString& title) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(title) + titleBarReserve;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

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
    makeRoomForTheTitle(*box, message);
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
