#include "core/objects/Point2D.h"

#include <cmath>

namespace vsm {

TPoint2D TPoint2D::Plus(const TPoint2D& P) const { return TPoint2D(X() + P.X(), Y() + P.Y()); }
TPoint2D TPoint2D::Moins(const TPoint2D& P) const { return TPoint2D(X() - P.X(), Y() - P.Y()); }

void TPoint2D::PlusEgale(const TPoint2D& P) {
    FCoord[0] += P.X();
    FCoord[1] += P.Y();
}

void TPoint2D::MoinsEgale(const TPoint2D& P) {
    FCoord[0] -= P.X();
    FCoord[1] -= P.Y();
}

TPoint2D TPoint2D::Multiplie(double F) const { return TPoint2D(X() * F, Y() * F); }

TPoint2D TPoint2D::Divise(double F) const { return F == 0 ? *this : TPoint2D(X() / F, Y() / F); }

void TPoint2D::MultiplieEgale(double F) {
    FCoord[0] *= F;
    FCoord[1] *= F;
}

void TPoint2D::DiviseEgale(double F) {
    if (F == 0)
        return;
    FCoord[0] /= F;
    FCoord[1] /= F;
}

double TPoint2D::ProduitScalaire(const TPoint2D& P) const { return X() * P.X() + Y() * P.Y(); }

bool TPoint2D::EstEgalA(const TPoint2D& P) const {
    return std::fabs(X() - P.X()) <= 1e-9 && std::fabs(Y() - P.Y()) <= 1e-9;
}

bool TPoint2D::EstVecteurNul() const { return X() == 0 && Y() == 0; }

double TPoint2D::Norme() const { return std::hypot(X(), Y()); }

bool TPoint2D::Normalise() {
    const double n = Norme();
    if (std::fabs(n) <= 1e-9)
        return false;
    FCoord[0] /= n;
    FCoord[1] /= n;
    return true;
}

bool TPoint2D::GetVecteurNormal(TPoint2D* R, bool ANorme) const {
    if (!R || EstVecteurNul())
        return false;
    *R = TPoint2D(Y(), -X());
    if (ANorme)
        R->Normalise();
    return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* R, double A) const {
    if (!R || EstVecteurNul())
        return false;
    const double c = std::cos(A), s = std::sin(A);
    *R = TPoint2D(X() * c - Y() * s, X() * s + Y() * c);
    return true;
}

double TPoint2D::Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y) {
    return AVct1x * AVct2y - AVct1y * AVct2x;
}

double TPoint2D::Determinant(const TPoint2D& V1, const TPoint2D& V2) {
    return Determinant(V1.X(), V1.Y(), V2.X(), V2.Y());
}

} // namespace vsm
