// The replies of the online translation services (DeepL, Azure, Baidu) as the clients read
// them: any body gives as many translations as lines were sent, or an error with a message.
// The network and the keyring are stood in for here, answering at once: the first input byte
// picks the service, the rest is the reply body.
#include "ocr/translation/AzureTranslatorClient.h"
#include "ocr/translation/BaiduClient.h"
#include "ocr/translation/DeepLClient.h"
#include "ocr/translation/TranslationHttp.h"
#include "ocr/translation/TranslationKeychain.h"
#include "platform/keychain/QtKeychainSecretStore.h"

#include <QDBusServiceWatcher>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray replyBody;

} // namespace

// The keyring: every credential is there, read at once.
QtKeychainSecretStore::QtKeychainSecretStore() = default;
QtKeychainSecretStore::~QtKeychainSecretStore() = default;

QtKeychainSecretStore& QtKeychainSecretStore::shared() {
    static QtKeychainSecretStore store;
    return store;
}

void QtKeychainSecretStore::read(const QString&, const QString&, ReadCallback done) {
    done({ReadStatus::found, "fuzz-credential"});
}

void QtKeychainSecretStore::write(const QString&, const QString&, const QByteArray&,
                                  WriteCallback done) {
    done(false);
}

void QtKeychainSecretStore::remove(const QString&, const QString&, WriteCallback done) {
    done(false);
}

// The network: every request is answered with the input's body at once.
TranslationHttp::TranslationHttp(Options options, QObject* parent)
    : QObject(parent)
    , options_(options) {}

void TranslationHttp::post(const QUrl&, const Headers&, const QByteArray&,
                           TranslationCallback<QByteArray> done, const TranslationCancellation&) {
    done(TranslationResult<QByteArray>(replyBody));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    replyBody = QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    TranslationKeychain& keychain = TranslationKeychain::shared();
    static TranslationHttp http;
    TranslationEndpoints endpoints;
    endpoints.deeplFreeHost = endpoints.deeplPaidHost = endpoints.azureHost = endpoints.baiduHost =
        QStringLiteral("127.0.0.1:9");
    DeepLClient deepl(keychain, http, endpoints);
    AzureTranslatorClient azure(keychain, http, endpoints);
    BaiduClient baidu(keychain, http, endpoints, [] { return qint64(1); });
    OnlineTranslationClient* clients[] = {&deepl, &azure, &baidu};
    OnlineTranslationClient& client = *clients[data[0] % 3];

    const QStringList lines{QStringLiteral("第一行"), QStringLiteral("second line")};
    const auto target = TranslationLanguage::lookup(QStringLiteral("en"));
    if (!target)
        std::abort();
    bool answered = false;
    client.translateLines(lines, std::nullopt, *target,
                          [&](const TranslationResult<QStringList>& result) {
                              answered = true;
                              if (result.ok() ? result.value().size() != lines.size()
                                              : result.error().errorDescription().isEmpty())
                                  std::abort();
                          });
    client.translateText(lines.first(), std::nullopt, *target,
                         [&](const TranslationResult<QString>& result) {
                             if (!result.ok() && result.error().errorDescription().isEmpty())
                                 std::abort();
                         });
    if (!answered)
        std::abort();
    return 0;
}
