#pragma once
// The four setup records as stored byte images. They are shared with the other programs of the suite, so every
// field stays at its offset, and bytes that no accessor writes keep what was read. Each record is declared once
// (SetupRecordFields.h); from that list come its field offsets (Off::name), typed accessors (name() /
// setName()) and the table of all fields for generic walks.
#include "core/RecordLayout.h"
#include "storage/SetupRecordFields.h"

using SetupFieldKind = FieldKind;
using SetupField = RecordField;

#define TAVREL_SETUP_RECORD(NAME, LIST, SIZE)                                                                          \
    class NAME : public FixedRecord<SIZE>                                                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        using FixedRecord::FixedRecord;                                                                                \
        TAVREL_LAYOUT_OFFSETS(LIST)                                                                                    \
        TAVREL_LAYOUT_TABLE(LIST)                                                                                      \
        TAVREL_LAYOUT_ACCESSORS(LIST)                                                                                  \
    };                                                                                                                 \
    static_assert(recordlayout::lueckenlos(NAME::kFelder, NAME::Size), #NAME " does not cover its bytes exactly "      \
                                                                             "once");

TAVREL_SETUP_RECORD(TSetupPv, TSETUPPV_FIELDS, 3530)
TAVREL_SETUP_RECORD(TSetupPvZus, TSETUPPVZUS_FIELDS, 50408)
TAVREL_SETUP_RECORD(TSetupSd, TSETUPSD_FIELDS, 5265)
TAVREL_SETUP_RECORD(TSetupTk, TSETUPTK_FIELDS, 2296)

#undef TAVREL_SETUP_RECORD
