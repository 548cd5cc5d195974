#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

// Clicking a test page's full-page element `l` as a user would.
namespace PageClick {

// The element exists and the page has painted twice since it was first seen: a click that
// comes before the page's frames reach the engine's input routing can be lost, and then the
// test waits in vain for what the click starts.
inline const QString kClickableScript = QStringLiteral(
    "(function () {"
    "  if (document.getElementById('l') === null) return false;"
    "  if (!window.clickWatch) {"
    "    window.clickWatch = 'waiting';"
    "    requestAnimationFrame(() => requestAnimationFrame(() => {"
    "      window.clickWatch = 'painted';"
    "    }));"
    "  }"
    "  return window.clickWatch === 'painted';"
    "})()");

inline void waitUntilClickable(QWebEnginePage* page, int timeout) {
    // Answers may arrive after this function returns: they must not write to its stack.
    auto ready = std::make_shared<bool>(false);
    QTRY_VERIFY_WITH_TIMEOUT(
        (page->runJavaScript(kClickableScript, [ready](const QVariant& v) { *ready = v.toBool(); }),
         *ready),
        timeout);
}

// The widget that takes the view's mouse and keys.
inline QWidget* inputWidget(QWebEngineView* view) {
    return view->focusProxy() ? view->focusProxy() : view;
}

}  // namespace PageClick
