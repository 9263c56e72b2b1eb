/* Resource ids shared by the resource script and the program. */
#ifndef GLIMMERACK_RESOURCE_IDS_H
#define GLIMMERACK_RESOURCE_IDS_H

#define IDI_APP 1

#define IDB_TREE 2001        /* 397 x 519, 24-bit; top-left pixel is the cut-away colour */
#define IDB_MUSIC 2002       /* 17 x 23, transparent colour */
#define IDB_TB_CLOSE 2003    /* toolbar close, 20 x 20, transparent colour */
#define IDB_TB_OPTIONS 2004  /* toolbar options, 20 x 20, opaque */
#define IDB_TB_MELODY 2005   /* toolbar melody, 20 x 20, transparent colour */
#define IDB_OPT_CLOSE 2006   /* options window close, 20 x 20, transparent colour */

#define IDC_TREE 3001   /* 32 x 32, 16 colours, hot spot (16, 14) */
#define IDC_MUSIC 3002  /* 32 x 32, 24-bit, hot spot (0, 0) */
#define IDC_LINK_HAND 3003   /* pointing hand, hot spot (0, 0) */

/* Melodies: type "CUSTOM", ids 1 and 101 to 112. */
#define IDM_STARTUP 1
#define IDM_FIRST 101
#define IDM_LAST 112

/* Pixels of this colour in the transparent pictures are not drawn. */
#define TRANSPARENT_KEY 0x00FF00FFu

#endif
