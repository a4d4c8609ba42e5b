// Pagination in two passes: the control records decide what belongs together, then the pages are filled.
#include "companions/viewer/pages/pagination.h"

#include "base/text.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

namespace vx::viewer {

namespace {

constexpr int defaultPictureRows = 12;
/// A paragraph of up to so many lines, such as a block of section values, is never split.
constexpr std::ptrdiff_t shortParagraph = 12;

/// An item on its way to a page.
struct Entry {
    PageItem item;
    bool tiedToNext = false;
    /// The table heads to repeat when a page starts with this item.
    std::shared_ptr<const Page> heads;
};

int rowsOf(const Page& items) {
    return std::transform_reduce(items.begin(), items.end(), 0, std::plus(), std::mem_fn(&PageItem::rows));
}

std::string printable(std::string_view line) {
    std::string text(line);
    std::ranges::replace_if(
        text, [](unsigned char character) { return character < ' '; }, ' ');
    return std::string(trimRight(text));
}

/// The first pass.
class Composer {
public:
    Composer(const PictureSource& pictures, int pageRows) : pictures_(pictures), pageRows_(pageRows) {}

    void operator()(const std::string& line) {
        const std::string text = printable(line);
        // Most headings are printed once more, in full, right after their record.
        if (std::exchange(afterHeadingRecord_, false) && trim(text).starts_with(trim(entries_.back().item.text)))
            entries_.back().item.text = text;
        else if (openHead_)
            addHeadLine(text);
        else
            add({ItemKind::Text, text});
    }

    void operator()(const ControlRecord& record) {
        afterHeadingRecord_ = false;
        switch (record.command) {
        case PrintCommand::KeepTogether:
            beginBlock(record.argument);
            break;
        case PrintCommand::BeginHead:
            endTables(record.argument);
            openHead_ = record.argument;
            break;
        case PrintCommand::EndHead:
            openHead_.reset();
            noteHeads();
            break;
        case PrintCommand::EndTable:
            endTables(record.argument);
            break;
        case PrintCommand::BeginPart:
        case PrintCommand::EndList:
            endTables(0);
            break;
        case PrintCommand::PictureRows:
            pictureRows_ = record.argument;
            break;
        case PrintCommand::Picture:
            addPicture(printable(record.text));
            break;
        case PrintCommand::Heading:
            addHeading(printable(record.text));
            break;
        default:
            break;
        }
    }

    std::vector<Entry> finish() {
        endParagraph();
        return std::move(entries_);
    }

private:
    void add(PageItem item) {
        const bool paragraphLine = item.kind == ItemKind::Text && !item.blank();
        // A block that ends with a line by itself ends with the caption of what follows.
        const bool afterCaption = item.blank() && paragraphLines_ == 1 && endedBlock_;
        const bool underHeading = !entries_.empty() && entries_.back().item.kind == ItemKind::Heading;
        if (!paragraphLine)
            endParagraph();
        // Room for the heading's rule, which a shaded table head would otherwise cover.
        if (underHeading && (paragraphLine || item.kind == ItemKind::TableHead))
            add({ItemKind::Text, ""});
        if (afterCaption)
            entries_.back().tiedToNext = true;
        endedBlock_ = linesToKeep_ == 1;
        paragraphLines_ += paragraphLine ? 1 : 0;
        if (!item.blank())
            afterTitle_ = item.kind == ItemKind::Heading || item.kind == ItemKind::TableHead;
        linesToKeep_ = std::max(linesToKeep_, 1) - 1;
        // Some tables give each row two lines, so lines go in pairs.
        const bool firstOfPair = paragraphLines_ % 2 == 1;
        entries_.push_back(
            {std::move(item), afterTitle_ || afterCaption || linesToKeep_ > 0 || firstOfPair, repeated_});
    }

    void endParagraph() {
        const auto lines = std::span(entries_).last(std::exchange(paragraphLines_, 0));
        if (lines.empty())
            return;
        if (std::ssize(lines) <= shortParagraph)
            for (Entry& entry : lines)
                entry.tiedToNext = true;
        lines.back().tiedToNext = linesToKeep_ > 0;
    }

    /// A block that promised more lines than it had does not hold on to the next one.
    void beginBlock(int lines) {
        endParagraph();
        for (auto entry = entries_.rbegin(); entry != entries_.rend() && !afterTitle_; ++entry) {
            if (!std::exchange(entry->tiedToNext, false) || !entry->item.blank())
                break;
        }
        linesToKeep_ = lines;
    }

    void addHeading(const std::string& text) {
        if (text.empty())
            return;
        add({ItemKind::Heading, text});
        afterHeadingRecord_ = true;
    }

    void addHeadLine(const std::string& text) {
        heads_[*openHead_].push_back({ItemKind::TableHead, text});
        add(heads_[*openHead_].back());
    }

    void addPicture(const std::string& name) {
        for (PageItem& item : pictures_(name, std::exchange(pictureRows_, defaultPictureRows))) {
            linesToKeep_ = 0; // a picture ends its block
            add(std::move(item));
        }
    }

    void endTables(int level) {
        openHead_.reset();
        heads_.erase(heads_.lower_bound(level), heads_.end());
        noteHeads();
    }

    /// Heads that would take more than half of each page are not repeated.
    void noteHeads() {
        Page lines;
        for (auto head = heads_.begin(); head != heads_.end(); ++head) {
            if (std::ssize(lines) + std::ssize(head->second) > pageRows_ / 2 || head->second.empty()) {
                heads_.erase(head, heads_.end());
                break;
            }
            lines.insert(lines.end(), head->second.begin(), head->second.end());
        }
        repeated_ = std::make_shared<const Page>(std::move(lines));
    }

    const PictureSource& pictures_;
    int pageRows_;
    std::vector<Entry> entries_;

    int linesToKeep_ = 0;
    std::size_t paragraphLines_ = 0;
    bool afterTitle_ = false; ///< the last line that is not empty is a heading or a table head
    bool endedBlock_ = false; ///< the last line was the last of those to keep together
    bool afterHeadingRecord_ = false;
    int pictureRows_ = defaultPictureRows;

    std::map<int, Page> heads_; ///< by level
    std::optional<int> openHead_;
    std::shared_ptr<const Page> repeated_ = std::make_shared<const Page>();
};

/// The rows that the block at the front of `entries` needs: up to its last tie, without the empty lines at its end.
int blockRows(std::span<const Entry> entries) {
    int rows = 0;
    int needed = 0;
    for (const Entry& entry : entries) {
        rows += entry.item.rows();
        needed = entry.item.blank() ? needed : rows;
        if (!entry.tiedToNext)
            break;
    }
    return needed;
}

/// The second pass.
std::vector<Page> fillPages(std::span<const Entry> entries, int pageRows) {
    std::vector<Page> pages;
    int freeRows = 0;
    bool startsBlock = true;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (entry.item.blank() && freeRows < 1) {
            startsBlock = true;
            continue;
        }
        int needed = entry.item.rows();
        // A block that is longer than a page is split wherever the page ends.
        if (startsBlock && !entry.item.blank())
            if (const int rows = blockRows(entries.subspan(index)); rows + rowsOf(*entry.heads) <= pageRows)
                needed = rows;
        if (needed > freeRows) {
            pages.push_back(rowsOf(*entry.heads) + needed <= pageRows ? *entry.heads : Page());
            freeRows = pageRows - rowsOf(pages.back());
        }
        pages.back().push_back(entry.item);
        freeRows -= entry.item.rows();
        startsBlock = !entry.tiedToNext || (startsBlock && entry.item.blank());
    }
    return pages;
}

} // namespace

std::vector<Page> paginate(const PrintList& list, const PictureSource& pictures, int pageRows) {
    Composer composer(pictures, pageRows);
    for (const PrintRecord& record : list)
        std::visit(composer, record);
    std::vector<Page> pages = fillPages(composer.finish(), pageRows);
    for (Page& page : pages)
        while (page.back().blank())
            page.pop_back();
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

} // namespace vx::viewer
