#include "shell/StartupChecks.h"

#include "app/SettingKeys.h"
#include "app/hud/ToastPresenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcStartup, "vistrel.shell")

namespace {

// The texts are written in simplified Chinese; traditional Chinese has a translation of its own.
bool isSimplifiedChinese(const QString& language) {
    const QLocale locale(language);
    return locale.language() == QLocale::Chinese &&
           locale.script() != QLocale::TraditionalChineseScript;
}

// The first of "AppleLanguages", else the system's; none in a session without a language ("C"
// is the POSIX locale of such a session).
std::optional<QString> chosenLanguage(const UserDefaults& defaults) {
    const auto stored = defaults.stringArray(QLatin1StringView(SettingKeys::appleLanguages));
    QString language =
        stored && !stored->isEmpty() ? stored->front() : QLocale::system().uiLanguages().value(0);
    if (language.isEmpty() || language == QLatin1StringView("C"))
        return std::nullopt;
    return language;
}

// Qt's own dialogs (open, save, colour) and buttons speak the interface language too, Chinese
// included, from Qt's translations where the system has them.
void installQtTranslation(const QString& language) {
    static QTranslator translator;
    if (translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    else
        qCInfo(lcStartup) << "no Qt translation for" << language;
}

// Dates, numbers and language names follow the language the interface shows, not the system's
// locale: a Chinese interface on an English system wrote "18 Dec 2026" on its pin cards and
// listed "English (Latin, United States)" among Chinese labels.
void speakInterfaceLanguage(const QString& language) {
    installQtTranslation(language);
    QLocale::setDefault(QLocale(language));
}

} // namespace

std::optional<QString> interfaceLanguage(const UserDefaults& defaults) {
    const auto language = chosenLanguage(defaults);
    if (!language || isSimplifiedChinese(*language))
        return std::nullopt;
    return language;
}

bool installInterfaceLanguage(const UserDefaults& defaults) {
    // Qt's dialogs speak the language the interface really shows: Chinese whenever the
    // interface stays Chinese (no language in the session, or one without our translation),
    // so a save dialog never asks in English or Korean beside Chinese menus.
    const QString simplifiedChinese = QStringLiteral("zh_CN");
    const auto language = interfaceLanguage(defaults);
    if (!language) {
        speakInterfaceLanguage(simplifiedChinese);
        return false;
    }
    // Lives as long as the application: it is asked for every text shown.
    static QTranslator translator;
    const QLocale locale(*language);
    const QStringList folders{QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/../share/vistrel/translations"),
                              QStringLiteral(":/translations")};
    for (const QString& folder : folders) {
        if (translator.load(locale, QStringLiteral("vistrel"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(&translator);
            speakInterfaceLanguage(*language);
            return true;
        }
    }
    qCInfo(lcStartup) << "no translation for" << *language << "- the interface stays Chinese";
    speakInterfaceLanguage(simplifiedChinese);
    return false;
}

std::optional<QString> sessionProblem(const EnvironmentLookup& environment) {
    const bool wayland = environment("XDG_SESSION_TYPE")
                                 .compare(QLatin1StringView("wayland"), Qt::CaseInsensitive) == 0 ||
                         !environment("WAYLAND_DISPLAY").isEmpty();
    if (!wayland)
        return std::nullopt;
    return QCoreApplication::translate(
        "StartupChecks", "Vistrel 需要 X11 会话：在 Wayland "
                         "会话中截图会是黑色或不完整的。请注销后选择 X11（Xorg）会话再使用。");
}

void warnAboutSession(ToastPresenter& presenter, const EnvironmentLookup& environment) {
    const auto problem = sessionProblem(environment);
    if (!problem)
        return;
    qCWarning(lcStartup) << "Wayland session: screen captures need an X11 session";
    presenter.showToast(*problem, std::nullopt, sessionWarningTime);
}

void warnAboutSession() {
    warnAboutSession(ToastPresenter::shared(),
                     [](const char* name) { return qEnvironmentVariable(name); });
}
