// The one placement behind both lists.
#include "programs/input/stress/mouse_placement.h"

#include "programs/input/stress/elements.h"
#include "programs/input/stress/stress_table.h"

#include <cmath>

namespace vx {
namespace {

/// How many pixels a click may miss a candidate by, across and up or down.
constexpr Point candidateReach{9, 6};
/// And an element: a thin web is drawn as a line or two, and may hold no pixel at all.
constexpr double elementReach = 2;

bool isPressed(const Button& button, const Jump& click) {
    return Lmtein(click, button.cell, button.label, 0);
}

template <class Entry>
class MousePlacement {
public:
    MousePlacement(const PointPicture& picture, std::vector<Entry>& entries, int maxEntries)
        : picture_(picture), console_(picture.console), entries_(entries),
          limit_(maxEntries - std::ssize(entries) + std::ranges::count_if(entries, isPlaced)) {}

    bool run(const PlacementButtons& buttons) {
        for (;;) {
            const std::optional<Jump> click = awaitClick(console_).jump;
            if (!click || !click->hits(picture_.area())) {
                Belmsk(console_);
            } else if (isPressed(buttons.accept, *click)) {
                commit();
                return element_.has_value();
            } else if (isPressed(buttons.selectAll, *click)) {
                selectAll(buttons.selectAll);
            } else {
                pick(picture_.pointAt(click->pixel));
            }
        }
    }

private:
    struct Candidate {
        Entry entry;
        bool selected = false;

        Point at() const { return entry.at.point(); }
    };

    static bool isPlaced(const Entry& entry) { return hasPlace(entry); }
    bool isFull() const { return std::ranges::count_if(candidates_, &Candidate::selected) >= limit_; }

    void pick(Point point) {
        if (Candidate* candidate = candidateAt(point)) {
            if (!candidate->selected && isFull())
                refuse(console_, StressMessage::SelectionFull);
            else
                candidate->selected = !candidate->selected;
            return redraw();
        }
        const auto element = elementAt(picture_.input, point, elementReach * picture_.pixelSize().y);
        if (element && element != element_) {
            commit();
            offer(*element);
            redraw();
        }
    }

    /// The first one in the list within reach. Beside a corner of a solid part that is the point a hundredth of the
    /// way along the edge that ends there, which comes before the corner.
    Candidate* candidateAt(Point point) {
        const Point reach{candidateReach.y * picture_.pixelSize().y, candidateReach.z * picture_.pixelSize().z};
        const auto found = std::ranges::find_if(candidates_, [&](const Candidate& candidate) {
            const Point miss = candidate.at() - point;
            return std::abs(miss.y) <= reach.y && std::abs(miss.z) <= reach.z;
        });
        return found == candidates_.end() ? nullptr : &*found;
    }

    void selectAll(const Button& button) {
        Lmknop(console_, button.cell, button.label, 0, true);
        for (Candidate& candidate : candidates_)
            candidate.selected = candidate.selected || !isFull();
        if (element_)
            redraw();
        if (!std::ranges::all_of(candidates_, &Candidate::selected))
            refuse(console_, StressMessage::NotAllSelected);
        Lmknop(console_, button.cell, button.label, 0, false);
    }

    /// The candidates become the points of the list, and after them the other points of the element's outline. The
    /// outline simplifies a profile's fillets, and those of its points that lie beside the steel are not offered.
    void offer(int element) {
        element_ = element;
        candidates_.clear();
        for (const Entry& entry : entries_)
            if (hasPlace(entry))
                candidates_.push_back({entry, true});
        for (const Point point : elementOutline(picture_.input, element)) {
            const StoredPoint at{static_cast<float>(point.y), static_cast<float>(point.z)};
            if (!liesOnElement(picture_.input, element, at.point()))
                continue;
            if (std::ranges::none_of(candidates_, [&](const Candidate& other) { return coincide(other.at(), point); }))
                candidates_.push_back({.entry = {.element = element, .at = at}});
        }
    }

    /// Writes the selection into the list, once there is one.
    void commit() {
        if (!element_)
            return;
        std::erase_if(entries_, isPlaced);
        for (const Candidate& candidate : candidates_)
            if (candidate.selected)
                entries_.push_back(candidate.entry);
    }

    void redraw() const {
        picture_.drawSection();
        for (const Candidate& candidate : candidates_) {
            picture_.drawSquare(candidate.at(), Colour::Marker);
            if (candidate.selected)
                picture_.drawCross(candidate.at(), Colour::Marker);
        }
    }

    const PointPicture& picture_;
    Console& console_;
    std::vector<Entry>& entries_;
    std::ptrdiff_t limit_; // the room that the entries without a place leave
    std::optional<int> element_;
    std::vector<Candidate> candidates_;
};

} // namespace

bool Nsp_maus(const PointPicture& picture, const PlacementButtons& buttons, std::vector<StressPoint>& points) {
    return MousePlacement(picture, points, StressInput::maxPoints).run(buttons);
}

bool Ssp_maus(const PointPicture& picture, const PlacementButtons& buttons, std::vector<CutLine>& lines) {
    return MousePlacement(picture, lines, StressInput::maxCutLines).run(buttons);
}

} // namespace vx
