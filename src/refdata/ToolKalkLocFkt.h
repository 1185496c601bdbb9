#pragma once
// The locator calculator's logic: the converter between locators and coordinates in three notations
// (degrees/minutes/seconds, degrees with decimal minutes, decimal degrees) and the computations the
// calculator window runs on its data record (distance and beam, coordinates of a locator, locator of
// typed coordinates). The window itself only copies the record in and out and calls these.
// Hemisphere letters: latitude "N"/"S", longitude "O" (or "E")/"W".
#include <QChar>
#include <QString>

class TToolKalkLocFkt
{
public:
    // Locator of a position; empty when all numbers are 0.
    QString GetLocFromGMS(int breite_g, int breite_m, int breite_s, QChar breite_richt, int laenge_g, int laenge_m,
                          int laenge_s, QChar laenge_richt) const;
    QString GetLocFromGM(int breite_g, double breite_m, QChar breite_richt, int laenge_g, double laenge_m,
                         QChar laenge_richt) const;
    QString GetLocFromG(double breite_g, QChar breite_richt, double laenge_g, QChar laenge_richt) const;

    // Coordinates of a locator's centre as magnitudes with hemisphere letters. A blank locator gives true
    // and sets nothing; the locator is not trimmed, so one with blanks around it fails (all 0, blank
    // letters, false).
    bool GetKoordinatenGMS(const QString& loc, int& breite_g, int& breite_m, int& breite_s, int& laenge_g,
                           int& laenge_m, int& laenge_s, QChar& breite_richt, QChar& laenge_richt) const;
    bool GetKoordinatenGM(const QString& loc, int& breite_g, double& breite_m, int& laenge_g, double& laenge_m,
                          QChar& breite_richt, QChar& laenge_richt) const;
    bool GetKoordinatenG(const QString& loc, double& breite_g, double& laenge_g, QChar& breite_richt,
                         QChar& laenge_richt) const;
};

extern TToolKalkLocFkt* oToolKalkLocFkt;

// The data record exchanged between the calculator's computations and its window.
struct TToolsKalklocCtrlRec
{
    // Distance.
    QString eLoc1_s, eLoc2_s, lQRB_s, lBeam_s;
    // Locator to coordinates, notation 1 (degrees, minutes, seconds).
    QString eKLoc1_s, lKBgrad1_s, lKBmin1_s, lKBsec1_s, lKLgrad1_s, lKLmin1_s, lKLsec1_s, llricht1_s, lbricht1_s;
    // Notation 2 (degrees, minutes with decimals).
    QString eKLoc2_s, lKBgrad2_s, lKBmin2_s, lKLgrad2_s, lKLmin2_s, llricht2_s, lbricht2_s;
    // Notation 3 (degrees with decimals).
    QString eKLoc3_s, lKBgrad3_s, lKLgrad3_s, llricht3_s, lbricht3_s;
    // Coordinates to locator, notation 1. Hemisphere index: latitude 0 "Nord", 1 "Süd";
    // longitude 0 "West", 1 "Ost"; -1 nothing chosen (counts as "Nord" and "West").
    int esbgrad1_i = 0, esbmin1_i = 0, esbsec1_i = 0, eslgrad1_i = 0, eslmin1_i = 0, eslsec1_i = 0;
    int eSBRicht1_i = 0, eSLRicht1_i = 0;
    QString lsloc1_s;
    // Notation 2.
    int esbgrad2_i = 0;
    double esbmin2_d = 0;
    int eslgrad2_i = 0;
    double eslmin2_d = 0;
    int eSBRicht2_i = 0, eSLRicht2_i = 0;
    QString lsloc2_s;
    // Notation 3.
    QString lsloc3_s;
    double esbgrad3_d = 0, eslgrad3_d = 0;
    int eSBRicht3_i = 0, eSLRicht3_i = 0;
    // The locator last converted to coordinates (not shown).
    QString loc1_s;
};

// The calculator's computations on its data record. Errors and notices go to the message service
// (oMessages).
class TToolsKalklocRechner
{
public:
    void BerechneEntfernung(TToolsKalklocCtrlRec& R);
    void Koordinaten1(TToolsKalklocCtrlRec& R);
    void Koordinaten2(TToolsKalklocCtrlRec& R);
    void Koordinaten3(TToolsKalklocCtrlRec& R);
    // Locator of the typed coordinates into lslocN_s and suebernahme. Coordinates out of range
    // (latitude beyond 90 degrees, longitude beyond 180, minutes or seconds beyond 60, negative values)
    // are refused with a notice; the result is then false and nothing changes.
    bool GetLoc1(TToolsKalklocCtrlRec& R);
    bool GetLoc2(TToolsKalklocCtrlRec& R);
    bool GetLoc3(TToolsKalklocCtrlRec& R);

    // Range checks for the window's edits: minutes and seconds 0..60; degrees of latitude 0..90,
    // of longitude 0..180. The notice is shown when the value is out of range.
    bool PruefeMinSek(double wert);
    bool PruefeGrad(double wert, bool breite);

    // The locator last computed from coordinates; what the caller takes over.
    QString suebernahme;

private:
    void fehler(const QString& text);
    void hinweis(const QString& text);
    bool koordinatenGueltig(double bGrad, double lGrad);
};
