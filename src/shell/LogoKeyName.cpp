#include "shell/LogoKeyName.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Answers Qt's one text for the key and leaves every other text to the translations installed
// before it.
class LogoKeyTranslator final : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char*,
                                    int) const override {
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(sourceText, "Meta") == 0)
            return QStringLiteral("Super");
        return {};
    }
    [[nodiscard]] bool isEmpty() const override { return false; }
};

} // namespace

void nameLogoKeySuper() {
    // Lives as long as the application: it is asked for every text shown.
    static LogoKeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
}
