// What masks 4 and 5 share: a table of entries that name an element and a place on it, beside the section's picture.
#pragma once

#include "programs/input/input_state.h"
#include "programs/input/stress/mouse_placement.h"

namespace vx {

/// What tells the two masks apart. Offsets count from the table's frame.
struct PointMask {
    int pictureMask; ///< the frame around the picture
    int tableMask;
    std::optional<int> headingMask; ///< where the headings depend on the kind of section
    int labelMask;                  ///< the mouse button and the select-all button
    int maxRows;
    HelpTopic help;
    int elementOffset;
    int yOffset;
    int pictureColumn; ///< also that of the mouse button
    int mouseButtonWidth;
    int selectAllWidth;
    int footWidth; ///< of the sunken box below the table
    double markerSize;
};

/// Draws the mask when it is made. Its owner adds the columns to `table`, in input order, and runs it.
template <class Entry>
class PointTable {
public:
    using MouseRoutine = bool (*)(const PointPicture&, const PlacementButtons&, std::vector<Entry>&);

    PointTable(const InputState& state, const PointMask& mask, std::vector<Entry>& entries, MouseRoutine mouse);
    PointTable(const PointTable&) = delete;
    PointTable& operator=(const PointTable&) = delete;

    /// An empty field with the mask's help.
    NumberField field(int offset, std::string_view format) const;
    NumberColumn elementColumn() const;
    NumberColumn yColumn() const;
    NumberColumn zColumn() const;

    /// Draws the section with a cross on every place (`Qs_m4ze`, `Qs_m5ze`).
    void redraw() const;

    /// Once the columns are in: an entry started on the empty row is completed before the next empty row appears.
    void awaitCompletion() { vx::awaitCompletion(table, completing_); }

    Table table;

private:
    NumberColumn coordinateColumn(int offset, float StoredPoint::*coordinate) const;
    bool isTaken(Point place, const Entry& self) const;
    Next check() const;
    Next placeWithMouse(MouseRoutine mouse) const;
    void drawSelectAllGap() const;

    const InputState& state_;
    PointMask mask_;
    std::vector<Entry>& entries_;
    PointPicture picture_;
    PlacementButtons buttons_;
    mutable bool completing_ = false; // see `awaitCompletion`
};

extern template class PointTable<StressPoint>;
extern template class PointTable<CutLine>;

} // namespace vx
