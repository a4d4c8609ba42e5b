// The window that shows how far the computation of a position, and its batch, have come.
#pragma once

#include "compute/driver/driver.h"
#include "framework/batch/batch_list.h"
#include "framework/screen/screen.h"

namespace vx {

/// The share of `batch` that is done, in per cent; the position marked last is still being computed.
int percentDone(const BatchList& batch);

/// Of an action and its detail, 25 characters of DOS text are shown.
class Berwin {
public:
    explicit Berwin(Screen& screen) : screen_(screen) {}

    /// Draws the whole window, and below it a bar when the batch has several positions.
    void Berwin_show(std::string_view positionName, const BatchList& batch, std::string_view action);
    /// Replaces the two texts.
    void Berwin_redraw(std::string_view action, std::string_view detail = "");
    /// `Berwin_redraw` for those that know no window. It must not outlive this object.
    compute::Progress Berakt1();

private:
    Screen& screen_;
};

} // namespace vx
