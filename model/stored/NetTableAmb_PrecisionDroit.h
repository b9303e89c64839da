#pragma once
// The stored form of the rights precisions (model/stored/decl/Personnels.toml):
// for whom (a copy of a user group or of a user, a teachers' rights profile or
// a teacher) and on what (a course or a room), each a reference whose table
// its kind gives.

#include "model/stored/decl/Personnels.h"

namespace vsm {

// A for-whom ident or number that names nothing gives 0 without error; a
// kind out of range gives 0 and "Valeur hors bornes
// TypeGenrePrecisionDroitPour (<kind>)". The on-what reference is required
// for a course or a room; another kind gives 0.
class TNetPrecisionDroit : public TNetPrecisionDroit_Base {
public:
    using TNetPrecisionDroit_Base::TNetPrecisionDroit_Base;

    void PourDepuisNet(const TypeNetPrecisionDroitPour& ANet, TypePrecisionDroitPour& APour, IPtr<IErreur>& AErreur);
    void PourVersNet(const TypePrecisionDroitPour& APour, TypeNetPrecisionDroitPour& ANet, IPtr<IErreur>& AErreur);
    void SurDepuisNet(const TypeNetPrecisionDroitSur& ANet, TypePrecisionDroitSur& ASur, IPtr<IErreur>& AErreur);
    void SurVersNet(const TypePrecisionDroitSur& ASur, TypeNetPrecisionDroitSur& ANet, IPtr<IErreur>& AErreur);

protected:
    void CompleterLecture(const TypeNetPrecisionDroit& ASource, TypePrecisionDroit& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypePrecisionDroit& ASource, TypeNetPrecisionDroit& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TXiClientServeur_* TablePour(TypeGenrePrecisionDroitPour AGenre) const;
    TXiClientServeur_* TableSur(TypeGenrePrecisionDroitSur AGenre) const;
};

} // namespace vsm
