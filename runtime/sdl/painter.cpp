#include "runtime/sdl/painter.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "runtime/message_box.h"

namespace runtime::sdl {
namespace {

// A pixel belongs to a control when its top-left corner, in twips, lies inside the control's
// rectangle; this is the rule the pointer's hit test uses too.
int toPixelEdge(float twips) { return static_cast<int>(std::ceil(twips / kTwipsPerPixel)); }

SDL_Rect pixelRect(const Control& c) {
  const int x0 = toPixelEdge(c.windowLeft());
  const int y0 = toPixelEdge(c.windowTop());
  return {x0, y0, toPixelEdge(c.windowLeft() + c.width()) - x0, toPixelEdge(c.windowTop() + c.height()) - y0};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
  return out;
}

Uint32 mapRgb(SDL_Surface* s, Rgb c) { return SDL_MapRGB(s->format, c.r, c.g, c.b); }

void fill(SDL_Surface* s, const SDL_Rect& r, const SDL_Rect& clip, Rgb colour) {
  SDL_Rect area = intersect(r, clip);
  if (area.w > 0 && area.h > 0) SDL_FillRect(s, &area, mapRgb(s, colour));
}

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kShadow = resolveColour(systemColour(16));
const Rgb kDarkShadow = resolveColour(systemColour(21));
const Rgb kFace = resolveColour(systemColour(15));
// How much of a dragged item shows: enough to recognise it, little enough to see through.
constexpr Uint8 kDragGhostAlpha = 150;

// Two-pixel bevel: light over dark for a raised button, dark over light for a sunken well.
void bevel(SDL_Surface* s, const SDL_Rect& r, const SDL_Rect& clip, bool raised) {
  const Rgb outerTL = raised ? kWhite : kShadow, outerBR = raised ? kDarkShadow : kWhite;
  const Rgb innerTL = raised ? kFace : kDarkShadow, innerBR = raised ? kShadow : kFace;
  auto frame = [&](SDL_Rect f, Rgb tl, Rgb br) {
    fill(s, {f.x, f.y, f.w, 1}, clip, tl);
    fill(s, {f.x, f.y, 1, f.h}, clip, tl);
    fill(s, {f.x, f.y + f.h - 1, f.w, 1}, clip, br);
    fill(s, {f.x + f.w - 1, f.y, 1, f.h}, clip, br);
  };
  frame(r, outerTL, outerBR);
  frame({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, innerTL, innerBR);
}

// A solid triangle pointing left or right, centred in `area`: the mark of a scroll control.
void arrowhead(SDL_Surface* s, const SDL_Rect& area, bool pointsLeft, Rgb colour) {
  const int half = std::max(2, std::min(area.h / 4, area.w / 2 - 2));  // half the height; the width too
  const int cx = area.x + area.w / 2, cy = area.y + area.h / 2;
  for (int dy = -half; dy <= half; ++dy) {
    const int length = half - std::abs(dy) + 1;  // widest on the centre line, where the point is
    const int base = pointsLeft ? cx + half / 2 : cx - half / 2;  // the flat side
    const int x0 = pointsLeft ? base - length + 1 : base;
    fill(s, {x0, cy + dy, length, 1}, area, colour);
  }
}

void outline(SDL_Surface* s, const SDL_Rect& r, const SDL_Rect& clip, Rgb colour) {
  fill(s, {r.x, r.y, r.w, 1}, clip, colour);
  fill(s, {r.x, r.y + r.h - 1, r.w, 1}, clip, colour);
  fill(s, {r.x, r.y, 1, r.h}, clip, colour);
  fill(s, {r.x + r.w - 1, r.y, 1, r.h}, clip, colour);
}

}  // namespace

SDL_Surface* createCanvas(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kSurfaceFormat);
}

void Painter::drawText(const std::string& text, const FontSpec& font, Rgb colour, int x, int y,
                       const SDL_Rect& clip, SDL_Surface* target) {
  if (text.empty() || clip.w <= 0 || clip.h <= 0) return;
  TTF_Font* f = fonts_.font(font);
  if (!f) return;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
  if (!rendered) return;
  SDL_SetClipRect(target, &clip);
  SDL_Rect at{x, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered, nullptr, target, &at);
  SDL_SetClipRect(target, nullptr);
  SDL_FreeSurface(rendered);
}

void Painter::paintWindow(const Application& app, const Window& window, SDL_Surface* target) {
  if (!target) return;  // a canvas that could not be made; the caller has said so
  pictures_.beginFrame();
  const SDL_Rect all{0, 0, target->w, target->h};
  fill(target, all, all, resolveColour(window.record().back));
  paintChildren(app, window.topLevel(), all, target);
  if (app.drag() && app.pointerWindow() == &window) paintDragOutline(*app.drag(), target);
  if (auto tip = app.tooltip(); tip && app.pointerWindow() == &window) paintTooltip(*tip, window, target);
}

// Bottom first: the reverse of the hit order, so that what lies above is drawn last. A picture
// box is opaque over all its rectangle, so whatever lies under one that covers the whole area
// is neither drawn nor has its picture decoded: the intro's first picture waits under the title
// screen, and the first frame need not wait for it.
void Painter::paintChildren(const Application& app, const std::vector<Control*>& siblings, const SDL_Rect& clip,
                            SDL_Surface* target) {
  const std::vector<Control*> order = Window::stackingOrder(siblings);
  auto bottom = order.end();
  for (auto it = order.begin(); it != order.end(); ++it) {
    const Control& c = **it;
    if (!c.visible() || c.kind() != Kind::PictureBox) continue;
    const SDL_Rect r = pixelRect(c);
    if (r.x <= clip.x && r.y <= clip.y && r.x + r.w >= clip.x + clip.w && r.y + r.h >= clip.y + clip.h) {
      bottom = it + 1;
      break;
    }
  }
  for (auto it = std::make_reverse_iterator(bottom); it != order.rend(); ++it) {
    if ((*it)->visible()) paintControl(app, **it, clip, target);
  }
}

void Painter::paintControl(const Application& app, const Control& c, const SDL_Rect& clip, SDL_Surface* target) {
  const SDL_Rect rect = pixelRect(c);
  const SDL_Rect visible = intersect(rect, clip);
  switch (c.kind()) {
    case Kind::PictureBox: {
      if (visible.w <= 0 || visible.h <= 0) return;
      fill(target, rect, clip, resolveColour(c.record().back));
      const int inset = static_cast<int>(c.borderInset()) / kTwipsPerPixel;
      const SDL_Rect client = intersect({rect.x + inset, rect.y + inset, rect.w - 2 * inset, rect.h - 2 * inset}, clip);
      if (c.record().picture) {
        if (SDL_Surface* picture = pictures_.get(*c.record().picture)) {
          SDL_SetClipRect(target, &client);
          SDL_Rect at{rect.x + inset, rect.y + inset, picture->w, picture->h};
          SDL_BlitSurface(picture, nullptr, target, &at);
          SDL_SetClipRect(target, nullptr);
        }
      }
      // A picture box without a picture that scrolls (its pointer is an arrow) shows which way:
      // the triangle points where the arrow does.
      const Cursor pointer = c.record().cursor;
      if (!c.record().picture && (pointer == Cursor::LeftArrow || pointer == Cursor::RightArrow)) {
        arrowhead(target, client, pointer == Cursor::LeftArrow, kShadow);
      }
      if (inset > 0) bevel(target, rect, clip, false);
      paintChildren(app, c.children(), client, target);
      return;
    }
    case Kind::Label:
      paintLabel(c, rect, visible, target);
      return;
    case Kind::CommandButton:
      paintButton(app, c, rect, visible, target);
      return;
    case Kind::TextBox:
      paintTextBox(app, c, rect, visible, target);
      return;
    case Kind::Line:
      paintLine(c, clip, target);
      return;
    case Kind::Image:  // invisible hotspots: nothing to draw
    case Kind::Timer:
      return;
  }
}

void Painter::paintLabel(const Control& c, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Surface* target) {
  if (clip.w <= 0 || clip.h <= 0) return;
  fill(target, rect, clip, resolveColour(c.record().back));
  const FontSpec font = c.font();
  const std::vector<std::string> lines =
      c.record().autoSize ? std::vector<std::string>{c.caption()} : wrapText(c.caption(), rect.w, font, fonts_);
  const int lineHeight = fonts_.lineHeight(font);
  const Rgb colour = resolveColour(c.record().fore);
  int y = rect.y;
  for (const std::string& line : lines) {
    if (y >= clip.y + clip.h) break;
    const int w = fonts_.width(line, font);
    int x = rect.x;
    if (c.record().alignment == 2) x += (rect.w - w) / 2;
    if (c.record().alignment == 1) x += rect.w - w;
    drawText(line, font, colour, x, y, clip, target);
    y += lineHeight;
  }
}

void Painter::paintButton(const Application& app, const Control& c, const SDL_Rect& rect, const SDL_Rect& clip,
                          SDL_Surface* target) {
  if (clip.w <= 0 || clip.h <= 0) return;
  const bool pressed = app.pressedControl() == &c && app.pointerWindow() == &c.window();
  fill(target, rect, clip, resolveColour(c.record().back));
  outline(target, rect, clip, kBlack);
  bevel(target, {rect.x + (pressed ? 1 : 0), rect.y + (pressed ? 1 : 0), rect.w - 1, rect.h - 1}, clip, !pressed);
  const FontSpec font = c.font();
  const int w = fonts_.width(c.caption(), font);
  const int h = fonts_.lineHeight(font);
  const int shift = pressed ? 1 : 0;
  drawText(c.caption(), font, resolveColour(c.record().fore), rect.x + (rect.w - w) / 2 + shift,
           rect.y + (rect.h - h) / 2 + shift, intersect({rect.x + 2, rect.y + 2, rect.w - 4, rect.h - 4}, clip), target);
}

void Painter::paintTextBox(const Application& app, const Control& c, const SDL_Rect& rect, const SDL_Rect& clip,
                           SDL_Surface* target) {
  if (clip.w <= 0 || clip.h <= 0) return;
  fill(target, rect, clip, kWhite);
  bevel(target, rect, clip, false);
  const FontSpec font = c.font();
  const SDL_Rect inner = intersect({rect.x + 3, rect.y + 2, rect.w - 6, rect.h - 4}, clip);
  const int lineHeight = fonts_.lineHeight(font);
  const int y = rect.y + std::max(2, (rect.h - lineHeight) / 2);
  // Keep the caret in view: the text scrolls left once it is wider than the box.
  const std::string& text = c.text();
  const int scroll = textBoxScroll(text, c.caret(), font, rect.w, fonts_);
  const auto xOf = [&](std::size_t character) {
    std::string before;
    std::size_t k = 0;
    for (std::string_view ch : utf8Characters(text)) {
      if (k++ >= character) break;
      before += ch;
    }
    return rect.x + kTextBoxPadding + fonts_.width(before, font) - scroll;
  };
  const int textX = rect.x + kTextBoxPadding - scroll;
  drawText(text, font, kBlack, textX, y, inner, target);
  if (c.hasSelection()) {
    // The selection is highlighted, its letters drawn again in the highlight's text colour.
    const int from = xOf(c.selectionStart()), to = xOf(c.selectionEnd());
    const SDL_Rect band = intersect({from, y, to - from, lineHeight}, inner);
    fill(target, band, band, resolveColour(systemColour(13)));
    drawText(text, font, resolveColour(systemColour(14)), textX, y, band, target);
  }
  if (app.focused() == &c) fill(target, {xOf(c.caret()), y, 1, lineHeight}, inner, kBlack);
}

void Painter::paintLine(const Control& c, const SDL_Rect& clip, SDL_Surface* target) {
  float originX = 0, originY = 0;
  if (const Control* p = c.parent()) {
    originX = p->windowLeft() + p->borderInset();
    originY = p->windowTop() + p->borderInset();
  }
  auto px = [](float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
  const int x1 = px(originX + static_cast<float>(c.record().x1)), y1 = px(originY + static_cast<float>(c.record().y1));
  const int x2 = px(originX + static_cast<float>(c.record().x2)), y2 = px(originY + static_cast<float>(c.record().y2));
  const Rgb colour = resolveColour(c.record().fore);
  // The description keeps end points within a few thousand screens, so 64 bits hold the
  // products below and the walk stays short.
  const std::int64_t dx = std::int64_t{x2} - x1, dy = std::int64_t{y2} - y1;
  const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
  for (std::int64_t i = 0; i <= steps; ++i) {
    const auto x = static_cast<int>(steps ? x1 + dx * i / steps : x1);
    const auto y = static_cast<int>(steps ? y1 + dy * i / steps : y1);
    fill(target, {x, y, 1, 1}, clip, colour);
  }
}

void Painter::paintTooltip(const Tooltip& tip, const Window& window, SDL_Surface* target) {
  const FontSpec font = window.record().font;
  const int w = fonts_.width(tip.text, font) + 8;
  const int h = fonts_.lineHeight(font) + 4;
  // Below the pointer, kept inside the window.
  const int x = std::clamp(tip.px, 0, std::max(0, target->w - w));
  int y = tip.py + 20;
  if (y + h > target->h) y = std::max(0, tip.py - h - 4);
  const SDL_Rect box{x, y, w, h};
  const SDL_Rect all{0, 0, target->w, target->h};
  fill(target, box, all, resolveColour(systemColour(24)));
  outline(target, box, all, kBlack);
  drawText(tip.text, font, resolveColour(systemColour(23)), x + 4, y + 2, box, target);
}

void Painter::paintDragOutline(const DragState& drag, SDL_Surface* target) {
  const int x = drag.px - static_cast<int>(drag.grabX) / kTwipsPerPixel;
  const int y = drag.py - static_cast<int>(drag.grabY) / kTwipsPerPixel;
  const int w = static_cast<int>(drag.source->width()) / kTwipsPerPixel;
  const int h = static_cast<int>(drag.source->height()) / kTwipsPerPixel;
  const SDL_Rect all{0, 0, target->w, target->h};
  // A see-through copy of the item travels inside the outline, so that the player sees what he
  // carries; the scene shows through it where it will be dropped.
  if (const auto& picture = drag.source->record().picture) {
    if (SDL_Surface* item = pictures_.get(*picture)) {
      SDL_BlendMode mode = SDL_BLENDMODE_NONE;
      Uint8 alpha = 255;
      SDL_GetSurfaceBlendMode(item, &mode);
      SDL_GetSurfaceAlphaMod(item, &alpha);
      SDL_SetSurfaceBlendMode(item, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceAlphaMod(item, kDragGhostAlpha);
      const int inset = static_cast<int>(drag.source->borderInset()) / kTwipsPerPixel;
      const SDL_Rect box = intersect({x, y, w, h}, all);
      SDL_SetClipRect(target, &box);
      SDL_Rect at{x + inset, y + inset, item->w, item->h};
      SDL_BlitSurface(item, nullptr, target, &at);
      SDL_SetClipRect(target, nullptr);
      SDL_SetSurfaceAlphaMod(item, alpha);
      SDL_SetSurfaceBlendMode(item, mode);
    }
  }
  // Black and white together show on light and dark scenes alike.
  outline(target, {x, y, w, h}, all, kBlack);
  outline(target, {x + 1, y + 1, w - 2, h - 2}, all, kWhite);
}

void Painter::paintMessageBox(const MessageBox& box, SDL_Surface* target) {
  const MessageBoxLayout layout = layoutMessageBox(box, fonts_);
  const SDL_Rect all{0, 0, target->w, target->h};
  fill(target, all, all, kFace);
  bevel(target, all, all, true);
  const SDL_Rect title{3, 3, target->w - 6, layout.titleHeight - 3};
  fill(target, title, all, resolveColour(systemColour(2)));
  drawText(box.title, messageBoxTitleFont(), kWhite, title.x + 4, title.y + 2, title, target);
  int y = layout.textY;
  for (const std::string& line : layout.lines) {
    drawText(line, messageBoxFont(), kBlack, layout.textX, y, all, target);
    y += layout.lineHeight;
  }
  const SDL_Rect ok{layout.ok.x, layout.ok.y, layout.ok.w, layout.ok.h};
  outline(target, ok, all, kBlack);
  bevel(target, {ok.x, ok.y, ok.w - 1, ok.h - 1}, all, true);
  const int w = fonts_.width("OK", messageBoxFont());
  drawText("OK", messageBoxFont(), kBlack, ok.x + (ok.w - w) / 2, ok.y + (ok.h - layout.lineHeight) / 2, ok, target);
}

}  // namespace runtime::sdl
