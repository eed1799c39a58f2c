// Identifiers of the call meter, shared by meter.rc and the window code.
// Plain #defines, so that windres can read them too.
#pragma once

// Commands of the menu bar and the keys.
#define CM_FILE_OPEN 101
#define CM_FILE_SAVE 102
#define CM_FILE_EXIT 103
#define CM_HELP_INDEX 201
#define CM_HELP_ABOUT 202
#define CM_EXTRAS_CALCULATOR 301
#define CM_EXTRAS_COST_LIMIT 302
#define CM_EXTRAS_UNIT_WARNING 303

// Controls of the main window.
#define ID_START_BUTTON 101
#define ID_STOP_BUTTON 102
#define ID_START_DAY_GROUP 200
#define ID_START_WEEKEND 210
#define ID_START_SUNDAY_LABEL 211
#define ID_START_HOLIDAY_LABEL 212
#define ID_START_WORKDAY 220
#define ID_STOP_DAY_GROUP 300
#define ID_STOP_WEEKEND 310
#define ID_STOP_SUNDAY_LABEL 311
#define ID_STOP_HOLIDAY_LABEL 312
#define ID_STOP_WORKDAY 320
#define ID_AREA_GROUP 400
#define ID_AREA_CITY 410
#define ID_AREA_REGION50 420
#define ID_AREA_REGION200 430
#define ID_AREA_FERN 440

// The objects a screen reader finds where the main window draws its texts: each label, then
// its reading.
#define ID_START_DATE_LABEL 501
#define ID_START_DATE_TEXT 502
#define ID_START_TIME_LABEL 503
#define ID_START_TIME_TEXT 504
#define ID_STOP_DATE_LABEL 505
#define ID_STOP_DATE_TEXT 506
#define ID_STOP_TIME_LABEL 507
#define ID_STOP_TIME_TEXT 508
#define ID_AMOUNT_LABEL 509
#define ID_AMOUNT_TEXT 510
#define ID_NEXT_UNIT_LABEL 511
#define ID_NEXT_UNIT_TEXT 512

// Controls of the information window.
#define ID_INFO_CLOSE_BUTTON 800

// The main window's notice of a reached cost limit, and the controls of its dialog.
#define ID_COST_LIMIT_NOTICE 520
#define ID_COST_LIMIT_LABEL 850
#define ID_COST_LIMIT_ENTRY 851
#define ID_COST_LIMIT_OK 852
#define ID_COST_LIMIT_CANCEL 853

// Timers of the main window.
#define ID_METER_TIMER 1
