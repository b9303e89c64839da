#pragma once
// A point or vector of the plane, for the charts of results.

namespace vsm {

class TPoint2D {
public:
    TPoint2D() = default;
    TPoint2D(double AX, double AY) : FCoord{AX, AY} {}

    double X() const { return FCoord[0]; }
    double Y() const { return FCoord[1]; }
    void SetX(double AValeur) { FCoord[0] = AValeur; }
    void SetY(double AValeur) { FCoord[1] = AValeur; }

    void Assign(const TPoint2D& APoint) { *this = APoint; }
    void SetNull() { FCoord[0] = FCoord[1] = 0; }

    TPoint2D Plus(const TPoint2D& APoint) const;
    TPoint2D Moins(const TPoint2D& APoint) const;
    void PlusEgale(const TPoint2D& APoint);
    void MoinsEgale(const TPoint2D& APoint);
    TPoint2D Multiplie(double AFacteur) const;
    // Division by 0 gives an unchanged copy (in place: no change).
    TPoint2D Divise(double AFacteur) const;
    void MultiplieEgale(double AFacteur);
    void DiviseEgale(double AFacteur);

    double ProduitScalaire(const TPoint2D& APoint) const;
    // Both coordinates within 1e-9.
    bool EstEgalA(const TPoint2D& APoint) const;
    bool EstVecteurNul() const;
    // sqrt(x² + y²) without intermediate overflow.
    double Norme() const;
    // False, and no change, for a norm within 1e-9 of 0.
    bool Normalise();
    // (y, -x), normalised when ANorme; false for a null vector or no output.
    bool GetVecteurNormal(TPoint2D* AResultat, bool ANorme) const;
    // Rotation by AAngle radians; false for a null vector or no output.
    bool GetVecteurRotated(TPoint2D* AResultat, double AAngle) const;

    static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y);
    static double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2);

private:
    double FCoord[2] = {0, 0};
};

} // namespace vsm
