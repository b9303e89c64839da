#pragma once
// The stored forms of the school levels and the seven standard levels of a
// base (model/stored/decl/NiveauxPaliersOptions.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NiveauxPaliersOptions.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_Niveau_RS_6EME{"NetTableAmb_Niveau_RS_6EME", u"6EME"};
inline constexpr TChaineRessource NetTableAmb_Niveau_RS_5EME{"NetTableAmb_Niveau_RS_5EME", u"5EME"};
inline constexpr TChaineRessource NetTableAmb_Niveau_RS_4EME{"NetTableAmb_Niveau_RS_4EME", u"4EME"};
inline constexpr TChaineRessource NetTableAmb_Niveau_RS_3EME{"NetTableAmb_Niveau_RS_3EME", u"3EME"};
inline constexpr TChaineRessource NetTableAmb_Niveau_RS_2NDE{"NetTableAmb_Niveau_RS_2NDE", u"2NDE"};
inline constexpr TChaineRessource NetTableAmb_Niveau_RS_1ERE{"NetTableAmb_Niveau_RS_1ERE", u"1ERE"};
inline constexpr TChaineRessource NetTableAmb_Niveau_RS_TERMINALE{"NetTableAmb_Niveau_RS_TERMINALE", u"TERMINALE"};

// The standard origin a level of a grades file before 12 had, by its label
// (case ignored): "6EME" ... "2ND", "1ERE", "TERMINALE"; OCN_Utilisateur
// otherwise ("2NDE" included: the old files wrote "2ND").
TypeOrigineCreationNiveau OrigineDeLibelleNiveauKorAvant12(const QString& ALibelle);

class TNetNiveauKORAvant12_0_0 : public TNetNiveauKORAvant12_0_0_Base {
public:
    using TNetNiveauKORAvant12_0_0_Base::TNetNiveauKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetNiveauKORAvant12_0_0& ASource, TypeNiveau& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetNiveauAmberonAvant21_0_0 : public TNetNiveauAmberonAvant21_0_0_Base {
public:
    using TNetNiveauAmberonAvant21_0_0_Base::TNetNiveauAmberonAvant21_0_0_Base;

protected:
    void CompleterLecture(const TypeNetNiveauAmberonAvant21_0_0& ASource, TypeNiveau& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetNiveauAmberonAvant22_0_0 : public TNetNiveauAmberonAvant22_0_0_Base {
public:
    using TNetNiveauAmberonAvant22_0_0_Base::TNetNiveauAmberonAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetNiveauAmberonAvant22_0_0& ASource, TypeNiveau& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The seven standard levels, each found by its origin, else by its label
// (then given its origin), else made; recorded by the table in its rank.
// With AMettreAJourLibelles a level found by its origin takes back the
// built-in label.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxAmberon {
public:
    TGestionnaireArticlesInitiauxNiveau(TBaseXiAmb* ABaseXiAmb, bool AMettreAJourLibelles)
        : TGestionnaireArticlesInitiauxAmberon(ABaseXiAmb), FMettreAJourLibelles(AMettreAJourLibelles) {}
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    // 0 when none.
    uint32_t CreerNiveauInitial(bool ASansCreation, const QString& ALibelle, TypeOrigineCreationNiveau AOrigine);
    bool MettreAJourLibelles() const { return FMettreAJourLibelles; }

private:
    bool FMettreAJourLibelles;
};

// Registers the levels' manager; labels refreshed for an Italian installation
// reading a file before 22.
void ApresInstanciationNiveau(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
