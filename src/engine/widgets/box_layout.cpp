/*
 * Works out the position and size of the boxes for a tree of nodes. Collect turns the shown nodes
 * into LayoutBoxes; Arrange then goes down from the root, first for x and then for y, since a
 * widget's natural height depends on the settled width. Measuring runs the other way: Wanted and
 * ContentLength call each other down to the leaves and report lengths upwards. ShareLine,
 * ShareGrid and LineUp cut a parent's room into spans, and Place fits a box into one.
 */
#include "engine/widgets/box_layout.hpp"

#include <algorithm>
#include <numeric>

namespace qm {
namespace {

using Flow = Layout::Flow;
using Kind = Length::Kind;

constexpr int kX = 0;
constexpr int kY = 1;
constexpr float kMiddle = 0.5f;

const Rect kFillsParent;
const Layout kStacksChildren;

/// A stretch of one axis.
struct Span {
    float start;
    float length;
};

LayoutBox Collect(const Node& node) {
    // The shared defaults keep both pointers non-null where the node has no live Rect or Layout;
    // of several, the last live one wins.
    LayoutBox box{node, &kFillsParent, &kStacksChildren};
    for (const auto& component : node.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* rect = dynamic_cast<const Rect*>(component.get())) {
            box.rect = rect;
        } else if (const auto* layout = dynamic_cast<const Layout*>(component.get())) {
            box.layout = layout;
        } else if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
            box.widgets.push_back(widget);
        }
    }
    for (const Node& child : node.Children()) {
        if (child.IsActive()) box.children.push_back(Collect(child));
    }
    return box;
}

bool RunsAlong(const Layout& layout, int axis) {
    return layout.flow == (axis == kX ? Flow::Row : Flow::Column);
}

bool Floats(const LayoutBox& child, const Layout& layout) {
    // An anchor takes a child out of a row, column or grid; in a stack it only aligns the child.
    return layout.flow != Flow::Stack && child.rect->anchor;
}

std::vector<LayoutBox*> FlowOf(LayoutBox& parent) {
    std::vector<LayoutBox*> flow;
    for (LayoutBox& child : parent.children) {
        if (!Floats(child, *parent.layout)) flow.push_back(&child);
    }
    return flow;
}

float Gaps(std::size_t count, float gap) {
    // Three boxes with a gap of 10 have 20 between them; the test also keeps an unsigned 0 - 1
    // from wrapping.
    return count > 1 ? static_cast<float>(count - 1) * gap : 0;
}

float Total(const std::vector<float>& lengths, float gap) {
    return std::accumulate(lengths.begin(), lengths.end(), Gaps(lengths.size(), gap));
}

float Limited(const LayoutBox& box, int axis, float length) {
    // The minimum is applied last, so it wins over a smaller maximum.
    return std::max(box.rect->min[axis], std::min(length, box.rect->max[axis]));
}

float Margins(const LayoutBox& box, int axis) {
    return box.rect->margin.Total()[axis];
}

float ContentLength(LayoutBox& box, int axis);

/// The room it takes, margins included, when nothing stretches or squeezes it.
float Wanted(LayoutBox& box, int axis) {
    const Length length = box.rect->size[axis];
    return Limited(box, axis, length.kind == Kind::Fixed ? length.units : ContentLength(box, axis)) +
           Margins(box, axis);
}

/// The column or the row of a grid's cell.
std::size_t TrackOf(std::size_t cell, const Layout& grid, int axis) {
    // With 3 columns, cell 5 is in column 2 and row 1.
    return axis == kX ? cell % grid.columns : cell / grid.columns;
}

bool HasEvenTracks(const Layout& grid, int axis) {
    return axis == kX || grid.rows > 0;
}

std::vector<float> WantedTracks(const std::vector<LayoutBox*>& cells, const Layout& grid, int axis) {
    std::vector<float> tracks(axis == kX ? grid.columns : std::max(grid.rows, 0));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t track = TrackOf(i, grid, axis);
        // Cells come in order, so a new row is at most one past the end; rows are added as needed,
        // also beyond grid.rows.
        if (track == tracks.size()) tracks.push_back(0);
        tracks[track] = std::max(tracks[track], Wanted(*cells[i], axis));
    }
    if (HasEvenTracks(grid, axis)) std::ranges::fill(tracks, std::ranges::max(tracks));
    return tracks;
}

float ChildrenLength(LayoutBox& box, int axis) {
    const Layout& layout = *box.layout;
    const auto flow = FlowOf(box);
    if (layout.flow == Flow::Grid) return Total(WantedTracks(flow, layout, axis), layout.gap[axis]);

    const bool addsUp = RunsAlong(layout, axis);
    // Along the flow, lengths and gaps add up; across it, or in a stack, the largest child
    // decides. Floating children do not count.
    float length = addsUp ? Gaps(flow.size(), layout.gap[axis]) : 0;
    for (LayoutBox* child : flow) {
        length = addsUp ? length + Wanted(*child, axis) : std::max(length, Wanted(*child, axis));
    }
    return length;
}

float ContentLength(LayoutBox& box, int axis) {
    float length = ChildrenLength(box, axis) + box.layout->padding.Total()[axis];
    for (const Widget* widget : box.widgets) {
        // Padding is added for children only; a widget is measured without it. The height uses
        // box.size.x, which the x pass has set by then.
        length = std::max(length, axis == kX ? widget->NaturalWidth() : widget->NaturalHeight(box.size.x));
    }
    return length;
}

/// Places a box in the room kept for it. Only a flow squeezes what is `fit`; elsewhere it may stick out.
void Place(LayoutBox& box, int axis, Span room, float alignment, bool squeezes) {
    const Kind kind = box.rect->size[axis].kind;
    float outer = kind == Kind::Fill ? room.length : Wanted(box, axis);
    if (kind == Kind::Fit && squeezes) outer = std::min(outer, room.length);

    box.size[axis] = Limited(box, axis, outer - Margins(box, axis));
    const float spare = room.length - box.size[axis] - Margins(box, axis);
    // In a room of 100, a box of 60 without margins and with alignment 0.5 starts 20 in; one of
    // 120 starts 10 before the room and sticks out on both sides.
    box.start[axis] = room.start + box.rect->margin.before[axis] + spare * alignment;
}

/// Those that `fill` share what the others leave; when that is less than nothing, those that `fit` give way.
std::vector<float> ShareLine(const std::vector<LayoutBox*>& line, int axis, float room) {
    std::vector<float> lengths;
    float fitting = 0;
    float fillers = 0;
    for (LayoutBox* box : line) {
        const Kind kind = box->rect->size[axis].kind;
        // Fillers enter with their margins only, so that spare is what remains for the boxes
        // themselves.
        lengths.push_back(kind == Kind::Fill ? Margins(*box, axis) : Wanted(*box, axis));
        if (kind == Kind::Fit) fitting += lengths.back();
        if (kind == Kind::Fill) ++fillers;
    }

    const float spare = room - Total(lengths, 0);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Kind kind = line[i]->rect->size[axis].kind;
        // In a room of 300, a fixed 100 leaves two fillers 100 each. What a limit cuts from one
        // share is not passed on to the other.
        if (kind == Kind::Fill) lengths[i] += Limited(*line[i], axis, spare / fillers);
        // Fitting boxes of 200 and 100 with a spare of -60 shrink by the factor 0.8, to 160 and
        // 80.
        if (kind == Kind::Fit && spare < 0 && fitting > 0) lengths[i] *= std::max(0.f, 1 + spare / fitting);
    }
    return lengths;
}

std::vector<float> ShareGrid(const std::vector<LayoutBox*>& cells, const Layout& grid, int axis, float room) {
    auto tracks = WantedTracks(cells, grid, axis);
    if (HasEvenTracks(grid, axis)) {
        // Even tracks ignore what the cells want: a room of 320 with 3 columns and gaps of 10
        // makes 100 each. Rows without a set number keep their wanted heights.
        const float shared = room - Gaps(tracks.size(), grid.gap[axis]);
        std::ranges::fill(tracks, shared / static_cast<float>(tracks.size()));
    }
    return tracks;
}

/// Puts lengths one after another.
std::vector<Span> LineUp(const std::vector<float>& lengths, const Layout& layout, int axis, Span room) {
    // With 60 left over, a justify of 0.5 starts 30 in; an overfull line has a negative rest and
    // then starts before the room.
    float next = room.start + (room.length - Total(lengths, layout.gap[axis])) * layout.justify;
    std::vector<Span> spans;
    for (const float length : lengths) {
        spans.push_back({next, length});
        next += length + layout.gap[axis];
    }
    return spans;
}

void PlaceFlow(const std::vector<LayoutBox*>& flow, const Layout& layout, int axis, Span room) {
    if (layout.flow == Flow::Grid) {
        const auto tracks = LineUp(ShareGrid(flow, layout, axis, room.length), layout, axis, room);
        for (std::size_t i = 0; i < flow.size(); ++i) {
            Place(*flow[i], axis, tracks[TrackOf(i, layout, axis)], layout.align, true);
        }
    } else if (RunsAlong(layout, axis)) {
        const float shared = room.length - Gaps(flow.size(), layout.gap[axis]);
        const auto spans = LineUp(ShareLine(flow, axis, shared), layout, axis, room);
        // The spans already match the boxes, so the middle matters only where a minimum stops a
        // squeeze, and the excess then splits evenly.
        for (std::size_t i = 0; i < flow.size(); ++i) Place(*flow[i], axis, spans[i], kMiddle, true);
    } else {
        for (LayoutBox* child : flow) Place(*child, axis, room, layout.align, true);
    }
}

void Arrange(LayoutBox& parent, int axis) {
    const Layout& layout = *parent.layout;
    const Span whole{parent.start[axis], parent.size[axis]};
    const Span padded{whole.start + layout.padding.before[axis], whole.length - layout.padding.Total()[axis]};

    if (layout.flow != Flow::Stack) PlaceFlow(FlowOf(parent), layout, axis, padded);
    for (LayoutBox& child : parent.children) {
        const float anchor = child.rect->anchor.value_or(Vec2{kMiddle})[axis];
        if (layout.flow == Flow::Stack) Place(child, axis, padded, anchor, false);
        // Floating children are placed in the whole box, padding included, and so may lie over the
        // flow.
        if (Floats(child, layout)) Place(child, axis, whole, anchor, false);
        Arrange(child, axis);
    }
}

}  // namespace

LayoutBox LayOut(const Node& root, Vec2 size) {
    LayoutBox box = Collect(root);
    box.size = size;
    Arrange(box, kX);
    Arrange(box, kY);
    return box;
}

}  // namespace qm
