#pragma once
// Maidenhead locator arithmetic: checks locators (two field letters A..R, two square digits, two
// sub-square letters A..X), turns a locator into the centre of its sub-square in degrees/minutes/seconds
// or decimal degrees, turns degrees back into a six-character locator, computes great-circle distance
// (111.12 km per degree) and beam (bearing from north, clockwise), stores the own position into the
// settings and maps a locator square to a point of the world-map picture.
// Shorter locators stand for the centre of the area they name: 2 characters are completed with "44XX",
// 3 with "4MX", 4 with "MM" and 5 with "M". A slashed zero "Ø" is read as the digit 0.
#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>

class ToLocator
{
public:
    ToLocator() = default;

    // Checks the characters present (upper case only); a short or empty text passes.
    static bool CheckLocPrim(const QString& Loc);

    // Locator to position. With Entf the longitude gl runs eastward from Greenwich 0..360; without it a
    // western gl is given as a positive number with LRicht "W". All outputs are 0 and blank on failure.
    bool Loc2GradEx(const QString& Loc, int& Lg, int& Lm, int& Ls, int& Bg, int& Bm, int& Bs, double& gl, double& gb,
                    double& Lmd, double& Bmd, QChar& LRicht, QChar& BRicht, bool Entf) const;
    // gl and gb with Entf; both 0 and false for an invalid locator.
    bool Loc2Grad(const QString& Loc, double& Long, double& Lat) const;

    // Position to a six-character locator. The hemisphere letters may be corrected in place
    // ("E" becomes "O"; unknown letters become "O" and "N"). Degrees outside 0..360 (longitude) or
    // -90..90 (latitude), minutes or seconds outside 0..60 give an empty locator.
    void GradEx2Loc(int Lg, int Lm, int Ls, int Bg, int Bm, int Bs, QChar& LRicht, QChar& BRicht, QString& Loc) const;
    // Decimal degrees (east and north positive) to the locator of the sub-square that holds the point;
    // empty for a number that is not finite or lies off the globe (|longitude| > 360, |latitude| > 90).
    QString Grad2Loc(double longitude, double latitude) const;
    // Whether decimal degrees are finite and on the globe (as Grad2Loc takes them).
    static bool gradGueltig(double longitude, double latitude);
    // A magnitude of degrees split into whole degrees, minutes and seconds; gespiegelt for a western or
    // southern magnitude, whose seconds are rounded up (see Grad2Loc).
    static void teileGrad(double betrag, bool gespiegelt, int& g, int& m, int& s);
    // Decimal degrees to whole degrees and minutes with hemisphere letters ("O"/"W", "N"/"S").
    void Grad2GradMin(double longitude, double latitude, int& lg2, int& lm2, int& bg2, int& bm2, QChar& lr2,
                      QChar& br2) const;

    // Distance (km) and beam (degrees) from EigLoc to GegLoc; Laenge receives the other station's
    // longitude in radians (eastward). False when a locator is invalid or the beam cannot be computed.
    bool LocLoc2EntfEx(const QString& EigLoc, const QString& GegLoc, double& Entf, double& Beam, double& Laenge) const;
    bool LocLoc2Entf(const QString& EigLoc, const QString& GegLoc, double& Entf, double& Beam,
                     const QString& woher = QString()) const;
    // The same from the own locator to a position in decimal degrees (east positive).
    bool LocGrad2EntfEx(const QString& EigLoc, double longitude, double latitude, double& Entf, double& Beam,
                        double& Laenge) const;
    bool LocGrad2Entf(const QString& EigLoc, double longitude, double latitude, double& Entf, double& Beam) const;
    // Distance and beam between two positions in decimal degrees. Meant for long runs against the same
    // own station: the sine and cosine of the own latitude are computed only when it changes.
    // With the own station on a pole the beam stays 0.
    void GradGrad2Entf(double eigLaenge, double eigBreite, double longitude, double latitude, double& Entf,
                       double& Beam);

    // Stores the position of Loc (0/0 for an invalid locator) as the own station's position in the
    // settings. The locator text itself is not stored.
    void SetLaengeBreiteSetup(const QString& Loc) const;

    // Pixel position of the locator's square on the world-map picture; nothing is written for an
    // invalid locator.
    void Loc2WeltCluster(const QString& Loc, std::uint16_t& xw, std::uint16_t& yw) const;

private:
    // Own-latitude cache of GradGrad2Entf.
    double m_cacheBreite = 0.0;
    double m_cacheCos = 1.0;
    double m_cacheSin = 0.0;
};

extern ToLocator* oLocator;
