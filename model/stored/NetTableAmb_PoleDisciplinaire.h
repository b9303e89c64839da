#pragma once
// The stored forms of the subject departments (model/stored/decl/Personnels.toml),
// the empty department and the three departments of a new base.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Personnels.h"

namespace vsm {

// Timetable files before 20 kept no origin: the three predefined
// departments are known by their label, compared ignoring case (the
// Italian labels in the Italian distribution); any other is the user's.
class TNetPoleDisciplinaireTEVAvantAmberon : public TNetPoleDisciplinaireTEVAvantAmberon_Base {
public:
    using TNetPoleDisciplinaireTEVAvantAmberon_Base::TNetPoleDisciplinaireTEVAvantAmberon_Base;

    static TypeOrigineCreationPoleDisciplinaire OrigineDeLibelle(const QString& ALibelle);

protected:
    void CompleterLecture(const TypeNetPoleDisciplinaireTEVAvantAmberon& ASource, TypePoleDisciplinaire& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_PoleDisciplinaire_RS_Artistique{
    "NetTableAmb_PoleDisciplinaire_RS_Artistique", u"Pôle artistique"};
inline constexpr TChaineRessource NetTableAmb_PoleDisciplinaire_RS_Litteraire{
    "NetTableAmb_PoleDisciplinaire_RS_Litteraire", u"Pôle littéraire"};
inline constexpr TChaineRessource NetTableAmb_PoleDisciplinaire_RS_Scientifique{
    "NetTableAmb_PoleDisciplinaire_RS_Scientifique", u"Pôle scientifique"};

// The empty department (kept by the table) and, in a table that was empty,
// the artistic, literary and scientific departments: each found by its
// origin, else by its label, else created when allowed; a department found by
// its label or created gets its origin only when creation is allowed.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
    uint32_t CreerPoleInitial(bool ASansCreation, TypeOrigineCreationPoleDisciplinaire AOrigine,
                              const QString& ALibelle);
};

} // namespace vsm
