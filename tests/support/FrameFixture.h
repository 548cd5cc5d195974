#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "app/FrameWindow.h"
#include "browser/BrowserWindow.h"

// A frame on the given services, not yet loaded, whose work area measures `workAreaPixels`
// so that its layout does not depend on the screen the test runs on.
inline std::unique_ptr<FrameWindow> frameOn(const BrowserContext& context,
                                            int workAreaPixels = 600) {
    auto frame = std::make_unique<FrameWindow>(context);
    frame->setWorkAreaMeasure([workAreaPixels] { return workAreaPixels * 15; });
    return frame;
}

inline int windowCount(const FrameWindow& frame) {
    return int(frame.mdiArea()->subWindowList().size());
}

// The browser window in the frame's `index`th child window.
inline BrowserWindow* windowAt(const FrameWindow& frame, int index) {
    return qobject_cast<BrowserWindow*>(frame.mdiArea()->subWindowList().at(index)->widget());
}
