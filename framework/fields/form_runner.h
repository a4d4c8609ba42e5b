// The loop behind forms and tables.
#pragma once

#include "framework/fields/form.h"

#include <optional>
#include <set>

namespace vx {

/// Runs a form. A table is a form whose items change as it scrolls; it overrides the virtual steps.
class FormRunner {
public:
    FormRunner(Console& console, const Form& form) : console_(console), form_(form), items_(form.items) {}
    virtual ~FormRunner() = default;

    FieldExit run();

protected:
    /// Brings `items_` up to date, before they are drawn. An item on row 0 is off the screen, but can be entered.
    virtual void refresh() {}
    /// The item that `next`, of the kind `Item` or `Column`, names.
    virtual int itemIndex(const Next& next) const { return next.index; }
    /// The cursor has moved, and is about to wait.
    virtual void arrive() {}
    /// Where a key other than Enter leads from a field, and any key from the page button, when no route says.
    virtual Next usualFieldRoute(FieldExit exit) const;
    virtual Next usualPageRoute(FieldExit exit) const;
    virtual bool answersHotKey(int /*item*/) const { return true; }
    /// A click or hot key that no item took.
    virtual Next strayJump(const Jump& jump);

    void display();
    /// The first field from `index` on that can be entered, and the last one before `index`.
    std::optional<int> fieldFrom(int index) const;
    std::optional<int> fieldBefore(int index) const;

    Console& console_;
    const Form& form_;
    std::vector<FormItem> items_;
    std::optional<int> cursor_;   // none: on the page button
    std::set<int> visited_;       // fields drawn in the colours of an entered value
    std::vector<CellRect> drawn_; // what the items cover, to be cleared when they are hidden

private:
    int itemCount() const { return static_cast<int>(items_.size()); }
    std::optional<int> destination(const Next& next) const;
    template <class Item>
    Next edit(Item item, const Next& arrival);
    Next waitOnPageButton();
    Next pageRoute(FieldExit exit) const;
    Next follow(const Jump& jump);
    Next press(const Button& button);
    Next click(int index, NumberItem item);
};

} // namespace vx
