// A window that shows one picture, standing for the desktop a benchmark captures.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRasterWindow>

class PictureWindow : public QRasterWindow {
public:
    explicit PictureWindow(QImage picture)
        : picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};
