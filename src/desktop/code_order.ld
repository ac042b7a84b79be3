/* The window's code in three parts: what every run reads; then what only a
   ride reads (playing a train's cues; the cue tables themselves are read-only
   data); then what only some commands read
   (the companion window, the trace, the English catalogue, message boxes).
   The kernel maps 64 KiB around each page of code read, so code that a run
   never reads stays out of memory only when it lies together, away from the
   code it does read. A file missing here is placed with what every run reads. */
SECTIONS
{
    .text.ride : {
        *cue.cpp.o(.text .text.*)
        *cue_player.cpp.o(.text .text.*)
        *speed_model.cpp.o(.text .text.*)
        *clock_reading.cpp.o(.text .text.*)
        *kodama???.cpp.o(.text .text.*)
    }
    .text.rare : {
        *kodama435_night_sky.cpp.o(.text .text.*)
        *companion_window.cpp.o(.text .text.*)
        *ride_page.cpp.o(.text .text.*)
        *train_choice_page.cpp.o(.text .text.*)
        *ride_moment.cpp.o(.text .text.*)
        *ride_position.cpp.o(.text .text.*)
        *timetable.cpp.o(.text .text.*)
        *train_overview.cpp.o(.text .text.*)
        *po_catalogue.cpp.o(.text .text.*)
        *trace_record.cpp.o(.text .text.*)
        *trace_writer.cpp.o(.text .text.*)
        *single_number.cpp.o(.text .text.*)
        *qt_dialogs.cpp.o(.text .text.*)
        *sound_backend.cpp.o(.text .text.*)
    }
}
INSERT AFTER .text;
