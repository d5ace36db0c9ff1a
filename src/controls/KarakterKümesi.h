/*
 * Sets the Turkish locale on all widgets inside a window.
 */
#pragma once
class QWidget;

void TürkçeKarakterKümesiUygula(QWidget *pencere);
