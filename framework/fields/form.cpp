// The loop behind forms and tables: drawing the items, and moving the cursor between them.
#include "framework/fields/form_runner.h"

#include "framework/screen/drawing.h"

#include <algorithm>
#include <type_traits>

namespace vx {
namespace {

/// An optional condition: one that is left out holds.
bool holds(const std::function<bool()>& condition) {
    // The test for an empty function comes first because calling an empty `std::function` throws.
    return !condition || condition();
}

NumberField fieldOf(const NumberItem& item) {
    NumberField field = item.field;
    // A callback wins over the fixed value in the item. It is asked again at each drawing and each
    // arrival, so the field follows the mask's data.
    field.value = item.value ? item.value() : field.value;
    field.list = item.list ? item.list() : field.list;
    return field;
}

TextField fieldOf(const TextItem& item) {
    TextField field = item.field;
    field.text = item.value ? item.value() : field.text;
    field.list = item.list ? item.list() : field.list;
    return field;
}

FieldResult<float> Fne(Console& console, const NumberItem& item, const Next& arrival) {
    NumberField field = fieldOf(item);
    // The default is fetched only on arrival, because drawing has no use for it.
    field.defaultValue = item.defaultValue ? item.defaultValue() : field.defaultValue;
    // An offered value replaces the stored one for this visit only. An offer of the other type, a
    // text for a numeric field, is ignored.
    if (const auto* offer = std::get_if<float>(&arrival.offer))
        field.value = *offer;
    return Numein(console, field);
}

FieldResult<std::string> Fne(Console& console, const TextItem& item, const Next& arrival) {
    TextField field = fieldOf(item);
    field.defaultText = item.defaultValue ? item.defaultValue() : field.defaultText;
    if (const auto* offer = std::get_if<std::string>(&arrival.offer))
        field.text = *offer;
    return Alfein(console, field);
}

bool isShown(const FormItem& item) {
    return std::visit([](const auto& some) { return holds(some.shown); }, item);
}

/// The cells that an item covers now; none when it is hidden, off the screen or drawn by its mask.
std::optional<CellRect> coveredArea(const FormItem& item) {
    // A button with an area of its own leaves this at its default, which the test of the row below
    // turns into "none".
    CellRect area;
    if (const auto* number = std::get_if<NumberItem>(&item))
        area = areaOf(number->field);
    else if (const auto* text = std::get_if<TextItem>(&item))
        area = areaOf(text->field);
    else if (const auto& button = std::get<Button>(item); !button.area)
        area = {button.cell.row, button.cell.column, 1, static_cast<int>(button.label.size())};
    return area.row > 0 && isShown(item) ? std::optional(area) : std::nullopt;
}

// Says whether the cursor may stop here. Bound fields and buttons are passed over; they answer to
// jumps in `follow` instead.
bool canEnter(const FormItem& item) {
    if (const auto* number = std::get_if<NumberItem>(&item))
        return isShown(item) && holds(number->editable) && !number->field.isBound();
    const auto* text = std::get_if<TextItem>(&item);
    return text && isShown(item) && holds(text->editable);
}

bool isHit(const Button& button, const Jump& jump) {
    if (!holds(button.shown) || !holds(button.enabled))
        return false;
    // The mask's own area replaces the label only for clicks; a hot key is still looked up in the
    // label.
    if (button.area && jump.isClick())
        return jump.hits(*button.area);
    return Lmtein(jump, button.cell, button.label, button.hotPosition);
}

/// Whether `jump` is a click on a list that stays on the mask while its field does not have the cursor.
bool hitsListInMask(const ChoiceList& list, const Jump& jump) {
    // Only rows on the screen can be hit: with 20 entries and a `visibleCount` of 8, the area is 8
    // rows high.
    const int rows = std::min(static_cast<int>(list.entries.size()), list.visibleCount);
    return list.inMask && jump.hits({list.origin.row, list.origin.column, rows, list.width});
}

void draw(Console& console, const Button& button, bool pressed) {
    // A disabled button passes 0 as its hot position, so it loses its highlighted letter.
    if (!button.area && button.cell.row > 0)
        Lmknop(console, button.cell, button.label, holds(button.enabled) ? button.hotPosition : 0, pressed);
}

// An empty result means that this table has no say, so callers can fall back to the next one with
// `value_or`.
std::optional<Next> routeFor(const Routes& routes, FieldExit exit) {
    const auto found = routes.find(exit);
    return found == routes.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

// Each turn carries out `next` and gets a new one from the field or page button it waited on.
// Leave ends the form at once, while Finish ends it only if the form's check, where there is one,
// answers Forward.
FieldExit FormRunner::run() {
    display();
    for (Next next = form_.start;;) {
        if (next.kind == Next::Kind::Leave)
            return next.exit;
        if (next.kind == Next::Kind::Finish) {
            const Next verdict = form_.check ? form_.check() : Next::forward();
            if (verdict.kind == Next::Kind::Forward)
                return next.exit;
            next = verdict;
            // Without a cursor the check's answer counts from the page button: Stay waits there
            // again, and Back goes to the last field that can be entered.
            cursor_.reset();
            display();
            continue;
        }

        // The item is looked up only after `arrive`, as arriving may scroll a table and replace
        // its items.
        cursor_ = destination(next);
        arrive();
        if (!cursor_)
            next = waitOnPageButton();
        else if (const auto* number = std::get_if<NumberItem>(&items_[*cursor_]))
            next = edit(*number, next);
        else
            next = edit(std::get<TextItem>(items_[*cursor_]), next);
    }
}

// Redraws the whole form. Areas that are no longer covered in the same shape are cleared before
// anything is drawn, so clearing cannot wipe out a new item.
void FormRunner::display() {
    refresh();
    std::vector<std::optional<CellRect>> areas;
    for (const FormItem& item : items_)
        areas.push_back(coveredArea(item));
    // Only an exactly equal rectangle is kept. A field that shrinks from 10 to 6 columns has all
    // 10 cleared before the 6 are drawn. The exchange empties `drawn_`, which the loop below fills
    // again.
    for (const CellRect& old : std::exchange(drawn_, {}))
        if (std::ranges::find(areas, std::optional(old)) == areas.end())
            Lmfill(console_, old);

    // The mask draws its own part between the clearing and the items, so the items come out on
    // top.
    if (form_.display)
        form_.display();
    for (int index = 0; index < itemCount(); ++index) {
        if (!areas[index])
            continue;
        drawn_.push_back(*areas[index]);
        // Fields that the cursor has been in keep the ink of entered values at each redraw.
        const Ink ink = visited_.contains(index) ? enteredInk : fieldInk;
        if (const auto* number = std::get_if<NumberItem>(&items_[index]))
            showField(console_, fieldOf(*number), ink);
        else if (const auto* text = std::get_if<TextItem>(&items_[index]))
            showField(console_, fieldOf(*text), ink);
        else if (const auto* button = std::get_if<Button>(&items_[index]))
            draw(console_, *button, button->down && button->down());
    }
}

// Searches forward from `index` itself, and a negative index starts at 0. Nothing found means that
// the cursor goes to the page button.
std::optional<int> FormRunner::fieldFrom(int index) const {
    for (index = std::max(index, 0); index < itemCount(); ++index)
        if (canEnter(items_[index]))
            return index;
    return std::nullopt;
}

// Searches backward and leaves out `index` itself, so `itemCount()` as the start finds the last
// field.
std::optional<int> FormRunner::fieldBefore(int index) const {
    for (index = std::min(index, itemCount()) - 1; index >= 0; --index)
        if (canEnter(items_[index]))
            return index;
    return std::nullopt;
}

std::optional<int> FormRunner::destination(const Next& next) const {
    // The page button counts as the place after the last item. With five enterable items it is 5,
    // so Back leads to item 4, while Forward finds nothing and remains on the button.
    const int here = cursor_.value_or(itemCount());
    switch (next.kind) {
    case Next::Kind::Forward:
        return fieldFrom(here + 1);
    case Next::Kind::Back:
        // On the first field there is nothing before, so the cursor stays there.
        return fieldFrom(fieldBefore(here).value_or(here));
    case Next::Kind::Stay:
        // If the present field can no longer be entered, perhaps because its own commit hid it,
        // the cursor moves to the next one that can.
        return fieldFrom(here);
    case Next::Kind::Item:
    case Next::Kind::Column:
        // A target that is hidden or locked passes the cursor on to the next field behind it.
        return fieldFrom(itemIndex(next));
    // The page button is no item, so it is expressed as no cursor.
    default:
        return std::nullopt;
    }
}

// The item is a copy: drawing may replace the items while its callbacks are still needed.
template <class Item>
Next FormRunner::edit(Item item, const Next& arrival) {
    // Runs before `Fne` fetches value, list and default, so what it changes is already seen there.
    if (item.entered)
        item.entered();
    const auto result = Fne(console_, item, arrival);
    visited_.insert(*cursor_);

    if (result.exit == FieldExit::Enter) {
        // The commit stores the value and decides where to go; without one the cursor moves on.
        Next next = item.commit ? item.commit(result.value) : Next::forward();
        // The commit may have changed other items, so all are redrawn, unless the form is about to
        // end.
        if (next.kind != Next::Kind::Leave)
            display();
        return next;
    }
    if constexpr (std::is_same_v<Item, TextItem>) {
        // A text left by a move or click is stored too, but the commit's answer is ignored: the
        // exit or the jump decides where to go.
        if (item.keepsTyped && result.typed && item.commit) {
            item.commit(*result.typed);
            display();
        }
    }
    // An offered value that was not confirmed is still on the screen, so the stored one is drawn
    // again.
    if (!std::holds_alternative<std::monostate>(arrival.offer))
        display();
    // A jump with `PageDown` is a click on the page button and takes the page's route. Other jumps
    // are matched against the items.
    if (result.jump)
        return result.exit == FieldExit::PageDown ? pageRoute(FieldExit::PageDown) : follow(*result.jump);
    // The item's own routes come first, then the form's, then the usual ones.
    return routeFor(item.routes, result.exit)
        .value_or(routeFor(form_.fieldRoutes, result.exit).value_or(usualFieldRoute(result.exit)));
}

Next FormRunner::waitOnPageButton() {
    const auto result = Endc(console_, form_.pageHelp);
    return result.jump && result.exit == FieldExit::Down ? follow(*result.jump) : pageRoute(result.exit);
}

Next FormRunner::pageRoute(FieldExit exit) const {
    return routeFor(form_.pageRoutes, exit).value_or(usualPageRoute(exit));
}

Next FormRunner::usualFieldRoute(FieldExit exit) const {
    switch (exit) {
    case FieldExit::Up:
        return Next::back();
    case FieldExit::PageDown:
        return Next::pageButton();
    case FieldExit::PageUp:
        // PgUp first leads to the top of the form and leaves it only from the first field. Without
        // any field to enter, both sides of the comparison are empty on the page button, so PgUp
        // leaves from there.
        return form_.pageUpLeaves && cursor_ == fieldFrom(0) ? Next::leave(exit) : Next::item(0);
    case FieldExit::Escape:
        return Next::leave(exit);
    default:
        return Next::forward();
    }
}

Next FormRunner::usualPageRoute(FieldExit exit) const {
    // On the page button Enter and PgDn finish the form; other keys act as they do in a field.
    return exit == FieldExit::Enter || exit == FieldExit::PageDown ? Next::finish(exit) : usualFieldRoute(exit);
}

// Finds the item that a click or hot key means; the first match in the items' order wins.
Next FormRunner::follow(const Jump& jump) {
    for (int index = 0; index < itemCount(); ++index) {
        const FormItem& item = items_[index];
        if (const auto* button = std::get_if<Button>(&item)) {
            // A hot key must also pass `answersHotKey`, which a click on the button does not need.
            if (isHit(*button, jump) && (jump.isClick() || answersHotKey(index)))
                return press(*button);
            continue;
        }
        const auto area = coveredArea(item);
        if (!area)
            continue;
        const auto* number = std::get_if<NumberItem>(&item);
        // Tested before `canEnter`, which would reject a bound field although a click has to open
        // its binding.
        if (number && jump.hits(*area) && holds(number->editable))
            return click(index, *number);
        // The list is fetched afresh because its place and length may come from a callback.
        const ChoiceList list = number ? fieldOf(*number).list : fieldOf(std::get<TextItem>(item)).list;
        if (canEnter(item) && (jump.hits(*area) || hitsListInMask(list, jump)))
            return Next::item(index);
    }
    return strayJump(jump);
}

Next FormRunner::strayJump(const Jump& jump) {
    // Without a handler a jump that hits nothing leaves the cursor where it is.
    if (!form_.jumped)
        return Next::stay();
    Next next = form_.jumped(jump);
    display();
    return next;
}

Next FormRunner::press(const Button& button) {
    // The button stays pressed while its callback runs, and `display` then draws it in its new
    // state.
    draw(console_, button, true);
    Next next = button.press ? button.press() : Next::stay();
    if (next.kind != Next::Kind::Leave)
        display();
    return next;
}

/// A click enters a numeric field; but it toggles a yes/no field, and opens the binding of a bound one.
/// The item is a copy, as in `edit`: arriving may scroll a table, which replaces its items.
Next FormRunner::click(int index, NumberItem item) { // NOLINT(performance-unnecessary-value-param): see above
    const NumberField field = fieldOf(item);
    if (!field.yesNo && !field.isBound())
        return Next::item(index);

    // The cursor moves first, so that the Stay or Forward that follows counts from the clicked
    // field.
    cursor_ = index;
    arrive();
    Next next = Next::stay();
    if (field.isBound()) {
        Lmknop(console_, field.cell, Numein_bindButton(field.binding->id(), areaOf(field).columns), 0, true);
        field.binding->inspect();
    } else {
        // Goes straight to the commit without passing `Numein`: 0 becomes 1, and any other value
        // becomes 0.
        next = item.commit ? item.commit(field.value == 0 ? 1.0F : 0.0F) : Next::forward();
    }
    // Raises the binding's button again, or shows the toggled value.
    display();
    return next;
}

// The item keeps a reference to `value`, so the variable has to outlive it. Integers pass through
// a float, which is exact up to 16777216.
NumberItem integerItem(NumberField field, std::int32_t& value, std::function<bool()> shown) {
    return {.field = std::move(field),
            .value = [&value] { return static_cast<float>(value); },
            .commit =
                [&value](float typed) {
                    // The cast cuts off decimals: 2.9 would be stored as 2.
                    value = static_cast<std::int32_t>(typed);
                    return Next::forward();
                },
            .shown = std::move(shown)};
}

// Returns the new item's index, the number by which a `Next` can name it. The order of adding is
// also the order in which the cursor moves.
int Form::add(FormItem item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

FieldExit runForm(Console& console, const Form& form) {
    return FormRunner(console, form).run();
}

} // namespace vx
