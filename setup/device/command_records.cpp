/*
 * Defines the fixed command records sent to the unit. CommandTable is indexed by the cmd
 * constants, as in CommandTable[cmdProgram], so its order is significant. Each record is built by
 * MakeCommandRecord from a 14-character text.
 */
#include "device/command_records.h"

const std::array<CommandRecord, kCommandCount> CommandTable{
    MakeCommandRecord("QVX2000PROMxxx"), MakeCommandRecord("QVX2000EEPRxxx"),
    MakeCommandRecord("EEPROMREADxxxx"), MakeCommandRecord("QVXMASKxxxxxxx"),
    MakeCommandRecord("FLASHREADqvxxx"), MakeCommandRecord("QVXSCANxxxxxxx"),
    MakeCommandRecord("QVXTIMERWRITEx"), MakeCommandRecord("QVXTIMERREADxx"),
    MakeCommandRecord("EEPROMREADxxxx"), MakeCommandRecord("PROMREADqvxxxx"),
    MakeCommandRecord("FUSESETQVXxxxx"), MakeCommandRecord("QVXFLASHFONTxx"),
    MakeCommandRecord("QVXFLASHVIDEOx"), MakeCommandRecord("QVXFLASHFIRMxx"),
    MakeCommandRecord("TIMEQVXxxxxxxx"),
};

// These three records are kept outside the table and are referred to by name.
const CommandRecord ZoneWriteRecord = MakeCommandRecord("QVXSCRWRITExxx");
const CommandRecord ZoneReadRecord = MakeCommandRecord("QVXSCRREADxxxx");
const CommandRecord ScanStartRecord = MakeCommandRecord("QVXSCANSTARTxx");
