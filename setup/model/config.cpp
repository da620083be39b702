/*
 * Fills in the record's defaults. Data fields become "no field" (type and conversion -1) in the
 * editor and in all four data sets. The date and time fields get type 0 but stay disabled and
 * unplaced. The grid is emptied, and the device and network values are reset.
 */
#include "model/config.h"

void SetConfigDefaults(jix& c) {
  for (int f = 0; f < kDataFieldCount; ++f) {
    c.fieldOffset[f] = 0;
    c.fieldConversion[f] = -1;
    c.fieldType[f] = -1;
    c.fieldDescription[f].clear();
    c.fieldEnabled[f] = c.fieldPlaced[f] = c.fieldLength[f] = 0;
    c.fieldColumn[f] = c.fieldRow[f] = c.fieldCellPos[f] = 0;
  }
  for (int d = 0; d < kDataSetCount; ++d) {
    for (int f = 0; f < kDataFieldCount; ++f) {
      c.setFieldOffset[f][d] = 0;
      c.setFieldConversion[f][d] = -1;
      c.setFieldType[f][d] = -1;
      c.setFieldDescription[f][d].clear();
      c.setFieldEnabled[f][d] = c.setFieldPlaced[f][d] = c.setFieldLength[f][d] = 0;
      c.setFieldColumn[f][d] = c.setFieldRow[f][d] = c.setFieldCellPos[f][d] = 0;
    }
    for (int f : {kDateField, kTimeField}) {
      c.setFieldEnabled[f][d] = c.setFieldPlaced[f][d] = c.setFieldLength[f][d] = 0;
      c.setFieldType[f][d] = 0;
      c.setFieldColumn[f][d] = c.setFieldRow[f][d] = c.setFieldCellPos[f][d] = 0;
    }
  }
  for (int f : {kDateField, kTimeField}) {
    c.fieldEnabled[f] = c.fieldPlaced[f] = c.fieldLength[f] = 0;
    c.fieldType[f] = 0;
    c.fieldColumn[f] = c.fieldRow[f] = c.fieldCellPos[f] = 0;
  }
  // Field number 0 marks a free cell in every data set.
  for (auto& cell : c.cellField) cell.fill(0);
  c.dstOff = 0;
  c.holdTimeData = 3;
  c.holdTimeRelay = 3;
  c.handshakeIndex = 0;
  c.dataFormatIndex = 0;
  // Index 3 is "9600" in the baud list that ShowInterfaceLabels shows.
  c.baudIndex = 3;
  c.ipAddress.fill(0);
  c.netMask.fill(0);
  c.ipPort = 0;
  c.reserved1 = 0;
  c.binName = "default.bin";
}
