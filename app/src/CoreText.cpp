#include "CoreText.h"

#include <QCoreApplication>

#include "platform/Ui.h"

QString shownText(const std::string& text) {
    if (text.empty()) return {};
    const QString out = QCoreApplication::translate(kCoreContext, text.c_str());
    // The catalogue's names keep the core's trailing space; a name the core shows trimmed is
    // found by it too.
    if (text.back() != ' ' && out == QString::fromStdString(text)) {
        const std::string spaced = text + ' ';
        const QString name = QCoreApplication::translate(kCoreContext, spaced.c_str());
        if (name != QString::fromStdString(spaced)) return name.trimmed();
    }
    return out;
}

QString shownText(const fab::Element& e) {
    const fab::Message& m = e.message();
    if (m.empty()) return shownText(e.text());
    QString out = QCoreApplication::translate(kCoreContext, m.key.c_str());
    // Each %n is replaced at once, so an argument that holds a % sign stays as it is.
    QStringList args;
    args.reserve(static_cast<qsizetype>(m.args.size()));
    for (const fab::TextArg& a : m.args)
        args << (a.name ? shownText(a.text).trimmed() : QString::fromStdString(a.text));
    switch (args.size()) {
        case 0: return out;
        case 1: return out.arg(args[0]);
        case 2: return out.arg(args[0], args[1]);
        case 3: return out.arg(args[0], args[1], args[2]);
        default: {
            for (const QString& a : args) out = out.arg(a);
            return out;
        }
    }
}
