#pragma once
// The stored forms of the layouts of the orientation statistics list and
// their five built-in layouts (model/stored/decl/ModelesOrientation.toml).
// Files before 23 held fifteen columns: once such a layout is added to the
// table, its action copies the fifteen columns into it and places the head's
// answer and comment after them, hidden.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ModelesOrientation.h"
#include "store/net/NetXi.h"

namespace vsm {

class TNetBase;

inline constexpr int NombreColonnesOrientationAvant23 = 15;

// The columns of a layout read from a file before 23, widened once the layout
// is in the table.
class TActionConvertirTableauxColonnes : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;

    // Keeps the fifteen columns of the layout being read and arms the action.
    void SetInfos(const uint32_t (&ATabRangCol)[NombreColonnesOrientationAvant23],
                  const bool (&ATabVisibleCol)[NombreColonnesOrientationAvant23],
                  const int32_t (&ATabLargeurCol)[NombreColonnesOrientationAvant23 * 10]);

protected:
    // Columns 0 to 14 as read; the head's answer and comment (15 and 16) ranked
    // 15 and 16 and hidden; the family's answer (17) and the widths of 15 to 17
    // as the layout has them. Nothing when the layout cannot be read.
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

private:
    uint32_t FTabRangCol[NombreColonnesOrientationAvant23] = {};
    bool FTabVisibleCol[NombreColonnesOrientationAvant23] = {};
    int32_t FTabLargeurCol[NombreColonnesOrientationAvant23 * 10] = {};
};

// What the two older layouts share: their columns go to the action.
template <class TBase, class TNet>
class TNetModeleOrientationAvant23 : public TBase {
public:
    using TBase::TBase;
    // Gives the stored form its widening action (once).
    void InstallerAction() {
        if (FAction)
            return;
        FAction = new TActionConvertirTableauxColonnes(this->BaseXi());
        this->AjouterActionPostLecture(FAction);
    }
    TActionConvertirTableauxColonnes* Action() const { return FAction; }

protected:
    void CompleterLecture(const TNet& ASource, TypeModeleOrientation&, IPtr<IErreur>&, uint8_t) override {
        if (FAction)
            FAction->SetInfos(ASource.TabRangCol, ASource.TabVisibleCol, ASource.TabLargeurCol);
    }

    TActionConvertirTableauxColonnes* FAction = nullptr;
};

class TNetModeleOrientationAmbAvant23_0_0
    : public TNetModeleOrientationAvant23<TNetModeleOrientationAmbAvant23_0_0_Base,
                                          TypeNetModeleOrientationAmbAvant23_0_0> {
public:
    using TNetModeleOrientationAvant23::TNetModeleOrientationAvant23;
};

// Grades files before 20 also held no origin: the label, trimmed and case
// ignored, tells "Standard", "CSP" and "Secteur".
class TNetModeleOrientationKORAvantAmberon
    : public TNetModeleOrientationAvant23<TNetModeleOrientationKORAvantAmberon_Base,
                                          TypeNetModeleOrientationKORAvantAmberon> {
public:
    using TNetModeleOrientationAvant23::TNetModeleOrientationAvant23;

protected:
    void CompleterLecture(const TypeNetModeleOrientationKORAvantAmberon& ASource, TypeModeleOrientation& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The widening action goes to the older layouts.
void ApresInstanciationModeleOrientation(TNetBase* ANetBase, TNetXi* ANet);

inline constexpr TChaineRessource NetTableAmb_ModeleOrientation_RS_Standard{"NetTableAmb_ModeleOrientation_RS_Standard",
                                                                            u"Standard"};
inline constexpr TChaineRessource NetTableAmb_ModeleOrientation_RS_CSP{"NetTableAmb_ModeleOrientation_RS_CSP", u"CSP"};
inline constexpr TChaineRessource NetTableAmb_ModeleOrientation_RS_Secteur{"NetTableAmb_ModeleOrientation_RS_Secteur",
                                                                           u"Secteur"};
inline constexpr TChaineRessource NetTableAmb_ModeleOrientation_RS_EtablissementOrigine{
    "NetTableAmb_ModeleOrientation_RS_EtablissementOrigine", u"Etablissement d'origine"};
inline constexpr TChaineRessource NetTableAmb_ModeleOrientation_RS_FillesGarcons{
    "NetTableAmb_ModeleOrientation_RS_FillesGarcons", u"Filles/Garçons"};

// The five built-in layouts, each found by its origin first. Found by its
// label instead: "Standard" is given its origin and its shown columns and
// widths, "CSP" and "Secteur" their origin only, the last two nothing. Made
// when missing, each with its own ranks and shown columns. When nothing may
// be made, nothing changes.
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
