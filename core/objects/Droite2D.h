#pragma once
// A line of the plane: a point of it and a direction.

#include "core/objects/Point2D.h"

namespace vsm {

class TDroite2D {
public:
    // Null direction through the origin.
    TDroite2D() = default;
    // AEstVecteur: direction A through B; otherwise through A and B.
    TDroite2D(const TPoint2D& A, bool AEstVecteur, const TPoint2D& B);
    void Assign(const TDroite2D& ADroite) { *this = ADroite; }

    const TPoint2D& Vecteur() const { return FVecteur; }
    const TPoint2D& Point() const { return FPoint; }
    // Copy the given coordinates; null is ignored.
    void SetVecteur(const TPoint2D* AValeur);
    void SetPoint(const TPoint2D* AValeur);

    void ConstructFrom2Point(const TPoint2D& ap1, const TPoint2D& ap2);
    void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& ap1);

    // A·x + B·y + C = 0; false (and zeros) for a null direction.
    bool GetEquationForme(double& A, double& B, double& C) const;
    bool CalcXFromY(double& AX, double AY) const;
    bool CalcYFromX(double& AY, double AX) const;
    // The y where the line crosses x = 0 (the x of its point for a vertical line).
    bool GetOrd0(double& AValeur) const;
    // Same normalised direction (opposite directions are not parallel).
    bool EstParallele(const TDroite2D& ADroite) const;
    // False for a null direction, parallel lines or lines with opposite directions.
    bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D& AResultat) const;
    bool GetVecteurNormal(TPoint2D* AResultat, bool ANorme) const;
    bool IsPointBelongTo(const TPoint2D& APoint) const;
    // The distance from APoint, and the foot of the perpendicular when asked.
    bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite = nullptr) const;

private:
    TPoint2D FVecteur;
    TPoint2D FPoint;
};

} // namespace vsm
