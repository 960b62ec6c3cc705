// The recognised image fitted on a dark ground, with every translated line drawn over its
// place as a small box in the line's background colour carrying the translation.
#pragma once

#include "annotation/OCRTranslatedLine.h"

#include <QImage>
#include <QList>
#include <QWidget>

class TranslationPreview : public QWidget {
    Q_OBJECT
public:
    explicit TranslationPreview(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    void setLines(const QList<OCRTranslatedLine>& lines);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QList<OCRTranslatedLine> lines_;
};
