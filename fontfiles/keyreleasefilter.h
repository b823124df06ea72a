#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Calls a function each time a key is released in the watched control; the key goes on to the
// control as usual.
class KeyReleaseFilter : public QObject
{
public:
    KeyReleaseFilter(QObject *watched, std::function<void()> released)
        : QObject(watched), m_released(std::move(released))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            m_released();
        return false;
    }

private:
    std::function<void()> m_released;
};
