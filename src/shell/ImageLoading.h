// Opening an image file for the editor without holding up the interface: the file is decoded
// on a worker, with the allocation limit of readImageFile.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <variant>

// done gets the image or why it cannot be opened, on context's thread; never once context is
// gone.
void loadImageFile(const QString& path, QObject* context,
                   std::function<void(std::variant<QImage, QString>)> done);
