/*
 * Sets the Turkish locale on the widgets a window already contains.
 */
#pragma once
class QWidget;

void TurkceKarakterKumesiUygula(QWidget *pencere);
