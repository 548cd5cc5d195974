#pragma once

#include <QFrame>

class QLabel;
class QTimer;
class QToolButton;

// A short notice along an edge of a browser window's page that does not block: time-limit
// warnings and reminders along the top, the refused page along the bottom, so both can show.
// It closes by itself after a while, unless told to stay, or by its close button; a new
// notice replaces the one shown.
class BrowserNotice : public QFrame {
    Q_OBJECT
public:
    static constexpr int kShownMs = 15 * 1000;

    enum class Edge { Top, Bottom };

    // Lies over the `edge` of `covered`, as its sibling.
    explicit BrowserNotice(QWidget* covered, Edge edge = Edge::Top);

    // Whether a notice closes by itself after kShownMs (the default) or stays until closed.
    void setClosesItself(bool closes) { m_closesItself = closes; }
    void showNotice(const QString& text);
    QString text() const;
    QTimer* closeTimer() const { return m_closeTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followCovered();

    QWidget* m_covered;
    Edge m_edge;
    bool m_closesItself = true;
    QLabel* m_text;
    QToolButton* m_close;
    QTimer* m_closeTimer;
};
