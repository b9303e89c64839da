#include "core/objects/Droite2D.h"

#include <cmath>

namespace vsm {

TDroite2D::TDroite2D(const TPoint2D& A, bool AEstVecteur, const TPoint2D& B) {
    if (AEstVecteur)
        ConstructFromVecteurAndPoint(A, B);
    else
        ConstructFrom2Point(A, B);
}

void TDroite2D::SetVecteur(const TPoint2D* V) {
    if (V)
        FVecteur.Assign(*V);
}

void TDroite2D::SetPoint(const TPoint2D* P) {
    if (P)
        FPoint.Assign(*P);
}

void TDroite2D::ConstructFrom2Point(const TPoint2D& ap1, const TPoint2D& ap2) {
    FVecteur = ap2.Moins(ap1);
    FPoint = ap1;
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& V, const TPoint2D& ap1) {
    FVecteur = V;
    FPoint = ap1;
}

bool TDroite2D::GetEquationForme(double& A, double& B, double& C) const {
    if (FVecteur.EstVecteurNul()) {
        A = B = C = 0;
        return false;
    }
    A = FVecteur.Y();
    B = -FVecteur.X();
    C = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
    return true;
}

bool TDroite2D::CalcXFromY(double& AX, double AY) const {
    double a, b, c;
    if (!GetEquationForme(a, b, c) || a == 0)
        return false;
    AX = -(b * AY + c) / a;
    return true;
}

bool TDroite2D::CalcYFromX(double& AY, double AX) const {
    double a, b, c;
    if (!GetEquationForme(a, b, c) || b == 0)
        return false;
    AY = -(a * AX + c) / b;
    return true;
}

bool TDroite2D::GetOrd0(double& V) const {
    if (FVecteur.EstVecteurNul())
        return false;
    if (FVecteur.X() != 0)
        V = FPoint.Y() - FVecteur.Y() / FVecteur.X() * FPoint.X();
    else
        V = FPoint.X();
    return true;
}

bool TDroite2D::EstParallele(const TDroite2D& D) const {
    if (FVecteur.EstVecteurNul() || D.FVecteur.EstVecteurNul())
        return false;
    TPoint2D a = FVecteur, b = D.FVecteur;
    a.Normalise();
    b.Normalise();
    return a.EstEgalA(b);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& D, TPoint2D& R) const {
    if (FVecteur.EstVecteurNul() || D.FVecteur.EstVecteurNul() || EstParallele(D))
        return false;
    double a1, b1, c1, a2, b2, c2;
    if (!GetEquationForme(a1, b1, c1) || !D.GetEquationForme(a2, b2, c2))
        return false;
    const double det = a1 * b2 - a2 * b1;
    // Opposite directions are not "parallel" but have no single intersection.
    if (det == 0)
        return false;
    R = TPoint2D((b1 * c2 - c1 * b2) / det, (a2 * c1 - a1 * c2) / det);
    return true;
}

bool TDroite2D::GetVecteurNormal(TPoint2D* R, bool ANorme) const { return FVecteur.GetVecteurNormal(R, ANorme); }

bool TDroite2D::IsPointBelongTo(const TPoint2D& P) const {
    double a, b, c;
    if (!GetEquationForme(a, b, c))
        return false;
    return std::fabs(a * P.X() + b * P.Y() + c) <= 1e-9;
}

bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const {
    if (FVecteur.EstVecteurNul())
        return false;
    TPoint2D normale;
    GetVecteurNormal(&normale, true);
    const TDroite2D perpendiculaire(normale, true, APoint);
    TPoint2D pied;
    if (!GetPointIntersection(perpendiculaire, pied))
        return false;
    ADistance = pied.Moins(APoint).Norme();
    if (APtOnDroite)
        APtOnDroite->Assign(pied);
    return true;
}

} // namespace vsm
