// Translating several texts strictly one after another: the next request goes out only after
// the answer to the one before, and the first failure ends the run.
#pragma once

#include "ocr/translation/TranslationResult.h"

#include <QStringList>

#include <functional>
#include <memory>

template <typename E>
using TranslateOne = std::function<void(const QString& text, TranslationCallback<QString, E> done)>;

// The translations in the order of the texts; an empty list answers at once.
template <typename E>
void translateInSequence(const QStringList& texts, TranslateOne<E> translateOne,
                         TranslationCallback<QStringList, E> done) {
    struct Run {
        QStringList texts;
        QStringList translated;
        TranslateOne<E> translateOne;
        TranslationCallback<QStringList, E> done;

        static void next(const std::shared_ptr<Run>& run) {
            if (run->translated.size() == run->texts.size()) {
                run->done(run->translated);
                return;
            }
            run->translateOne(run->texts.at(run->translated.size()),
                              [run](const TranslationResult<QString, E>& result) {
                                  if (!result.ok()) {
                                      run->done(result.error());
                                      return;
                                  }
                                  run->translated.append(result.value());
                                  next(run);
                              });
        }
    };
    Run::next(std::make_shared<Run>(Run{texts, {}, std::move(translateOne), std::move(done)}));
}
