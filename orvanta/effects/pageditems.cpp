/*
 * Lets one set of boxes edit a list of items, one item at a time, with an optional settings page
 * in front. Each field has a row of slots, and current_ picks the slot the boxes stand for. Moving
 * away stores the boxes into their slots, after checks where the configuration asks for them, and
 * moveTo then loads the slots of the new item. reset has to run first, since it creates the slots.
 */
#include "orvanta/effects/pageditems.h"
#include "base/error.h"
#include "forms/runtime.h"

namespace orvanta::effects {

void PagedItemEditor::reset() {
    slots_.assign(cfg_.fields.size(), {});
    itemCount_ = 1;
    current_ = 0;
    if (cfg_.settings) {
        cfg_.settings->setBorderStyle(0);
        cfg_.settings->setVisible(true);
        cfg_.items->setVisible(false);
    } else {
        cfg_.items->setVisible(true);
    }
    cfg_.items->setBorderStyle(0);
    cfg_.next->setEnabled(true);
    setCaption();
}

bool PagedItemEditor::leaveSettings(Box width, Box height) {
    if (!check({needAll({width, height}, SizesRequired, &width.control())})) return false;
    if (cfg_.settings) cfg_.settings->setVisible(false);
    cfg_.items->setVisible(true);
    current_ = 0;
    setCaption();
    return true;
}

bool PagedItemEditor::check(const std::vector<Check>& checks) {
    // Stops at the first failed check, so the user sees one message at a time.
    for (const Check& c : checks) {
        if (!c.fails()) continue;
        cfg_.items->form().runtime().MsgBox(c.message);
        if (c.focus) base::tryStep([&] { c.focus->SetFocus(); });
        return false;
    }
    return true;
}

bool PagedItemEditor::checkAndStore(const std::vector<Check>& checks) {
    if (!cfg_.storeAsChecked) {
        if (!check(checks)) return false;
        store(false);
        return true;
    }
    // Here each field is stored as soon as its own check passes, so fields before a failing one
    // are already kept. Fields beyond the last check are stored unchecked.
    for (std::size_t f = 0; f < cfg_.fields.size(); ++f) {
        if (f < checks.size() && !check({checks[f]})) return false;
        slots_[f][current_] = cfg_.fields[f].store(cfg_.fields[f].box.text());
    }
    return true;
}

void PagedItemEditor::store(bool keepTextWhenEmpty) {
    for (std::size_t f = 0; f < cfg_.fields.size(); ++f) {
        const Field& field = cfg_.fields[f];
        // Going back with the first box empty keeps the text stored earlier for this item; the
        // other fields are still overwritten.
        if (f == 0 && keepTextWhenEmpty && field.box.empty()) continue;
        slots_[f][current_] = field.store(field.box.text());
    }
}

void PagedItemEditor::load(int item) {
    for (std::size_t f = 0; f < cfg_.fields.size(); ++f) cfg_.fields[f].box.setText(slots_[f][item]);
}

void PagedItemEditor::setCaption() {
    // Items count from 0 but are shown from 1.
    cfg_.caption->setCaption(cfg_.captionPrefix + std::to_string(current_ + 1));
}

void PagedItemEditor::moveTo(int item) {
    current_ = item;
    setCaption();
    for (const Box& b : cfg_.emptiedOnMove) b.setText("");
    forms::Control& text = cfg_.fields.front().box.control();
    base::tryStep([&] { text.SetFocus(); });
    load(current_);
}

void PagedItemEditor::next() {
    if (!checkAndStore(cfg_.required)) return;
    // On the last possible item the entry is stored, but there is nowhere to go; previous enables
    // the button again.
    if (current_ == MaxItems - 1) {
        cfg_.next->setEnabled(false);
        return;
    }
    // The list grows only when leaving its last item: with three items, Next on the third makes a
    // fourth, while Next on the first just shows the second.
    if (current_ == itemCount_ - 1) ++itemCount_;
    moveTo(current_ + 1);
}

void PagedItemEditor::previous() {
    cfg_.next->setEnabled(true);
    if (cfg_.checkAtPrevious) {
        if (!checkAndStore(cfg_.required)) return;
    } else {
        store(true);
    }
    // From the first item the way back leads to the settings page, or nowhere if there is none.
    if (current_ == 0) {
        if (cfg_.settings) {
            cfg_.items->setVisible(false);
            cfg_.settings->setVisible(true);
        }
        return;
    }
    moveTo(current_ - 1);
}

bool PagedItemEditor::storeForDone() {
    return checkAndStore(cfg_.requiredAtDone);
}

} // namespace orvanta::effects
