/*
 * Loads an engine's credentials from the keychain and checks them before any request is built. The
 * keychain's answer runs through the checks in a fixed order, and exactly one of fail and proceed
 * is called for it.
 */
#include "ocr/translation/CredentialCheck.h"

#include <QCoreApplication>

void readCredentials(TranslationKeychain& keychain,
                     const QList<TranslationKeychain::Account>& accounts, qsizetype requiredCount,
                     const QString& engineName,
                     std::function<void(const TranslationServiceError&)> fail,
                     std::function<void(const QStringList&)> proceed) {
    // The lambda owns everything it uses, so the caller's arguments need not live until the
    // keychain answers.
    keychain.read(accounts,
                  [requiredCount, engineName, fail = std::move(fail),
                   proceed = std::move(proceed)](const std::optional<QStringList>& values) {
                      if (!values) {
                          fail(TranslationServiceError::keychainUnreadable());
                          return;
                      }
                      // Runs over all slots before the character check, so an empty required slot
                      // is reported as missing even when an earlier value holds bad characters.
                      for (qsizetype i = 0; i < values->size(); ++i) {
                          if (i < requiredCount && values->at(i).isEmpty()) {
                              fail(TranslationServiceError::missingKey(engineName));
                              return;
                          }
                      }
                      // Optional slots are checked too: with requiredCount 1, a bad second value
                      // still fails.
                      for (const QString& value : *values) {
                          if (!isValidCredential(value)) {
                              fail(TranslationServiceError::server(
                                  QCoreApplication::translate(
                                      "TranslationServiceError",
                                      "%1 的 API Key 含有无效字符，请到 设置 › 翻译 中重新填写。")
                                      .arg(engineName)));
                              return;
                          }
                      }
                      proceed(*values);
                  });
}
