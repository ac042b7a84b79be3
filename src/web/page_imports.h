#pragma once

#include <cstdint>

// What the page gives the board: its functions, imported by the module from
// "page". Texts are UTF-8, passed as a pointer into the module's memory and a
// length. The page may suspend in message_box and choose_colour (a dialog that
// stays open while the timers go on) and call the module again meanwhile.
#define ORVENNA_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))

extern "C" {
ORVENNA_PAGE_IMPORT(ticks) double orvenna_page_ticks();  // microseconds of a monotonic clock
ORVENNA_PAGE_IMPORT(local_ms_of_day) double orvenna_page_local_ms_of_day();  // the device's clock
ORVENNA_PAGE_IMPORT(play_sound) void orvenna_page_play_sound(const char* name, std::uint32_t length);
ORVENNA_PAGE_IMPORT(message_box) void orvenna_page_message_box(const char* text, std::uint32_t length);
// The custom colours, 16 numbers 0xBBGGRR, which the dialog may change in
// place; gives the colour chosen, or -1.
ORVENNA_PAGE_IMPORT(choose_colour) std::int32_t orvenna_page_choose_colour(const std::uint32_t* customColours);
ORVENNA_PAGE_IMPORT(pop_up_menu) void orvenna_page_pop_up_menu(std::int32_t menu);
ORVENNA_PAGE_IMPORT(end_program) void orvenna_page_end_program();
// The rider's settings, as the settings file's text, to keep for the next visit.
ORVENNA_PAGE_IMPORT(keep_settings) void orvenna_page_keep_settings(const char* text, std::uint32_t length);
ORVENNA_PAGE_IMPORT(warn) void orvenna_page_warn(const char* text, std::uint32_t length);
// The board's font of `pixels` pixels: how wide a text is in one line, how
// many of its leading characters (code points) fit in `width`, how high a line is.
ORVENNA_PAGE_IMPORT(text_width)
double orvenna_page_text_width(const char* text, std::uint32_t length, std::int32_t pixels, std::int32_t bold);
ORVENNA_PAGE_IMPORT(text_fit)
std::int32_t orvenna_page_text_fit(const char* text, std::uint32_t length, std::int32_t pixels, std::int32_t bold,
                                   std::int32_t width);
ORVENNA_PAGE_IMPORT(text_height) std::int32_t orvenna_page_text_height(std::int32_t pixels, std::int32_t bold);
}
