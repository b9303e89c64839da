#pragma once
// The stored forms of the staff functions (model/stored/decl/FonctionsEtGrades.toml)
// and the five built-in functions.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/FonctionsEtGrades.h"

namespace vsm {

// The kind of function of records written before 21, which listed the kinds
// in another order, by name; a social worker's function is of the kind
// "other" whatever its record says.
TypeGenreFonctionPersonnel GenreFonctionPersonnelDAvant21(TypeGenreFonctionPersonnelAvant21 AGenre,
                                                          TypeOrigineCreationFonctionPersonnel AOrigine);

class TNetFonctionPersonnelAmbAvant2000 : public TNetFonctionPersonnelAmbAvant2000_Base {
public:
    using TNetFonctionPersonnelAmbAvant2000_Base::TNetFonctionPersonnelAmbAvant2000_Base;

protected:
    void CompleterLecture(const TypeNetFonctionPersonnelAmbAvant2000& ASource, TypeFonctionPersonnel& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetFonctionPersonnelAmbAvant2100 : public TNetFonctionPersonnelAmbAvant2100_Base {
public:
    using TNetFonctionPersonnelAmbAvant2100_Base::TNetFonctionPersonnelAmbAvant2100_Base;

protected:
    void CompleterLecture(const TypeNetFonctionPersonnelAmbAvant2100& ASource, TypeFonctionPersonnel& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_FonctionPersonnel_RS_Professeur{
    "NetTableAmb_FonctionPersonnel_RS_Professeur", u"Professeur"};
inline constexpr TChaineRessource NetTableAmb_FonctionPersonnel_RS_AssistanteSociale{
    "NetTableAmb_FonctionPersonnel_RS_AssistanteSociale", u"Assistante sociale"};
inline constexpr TChaineRessource NetTableAmb_FonctionPersonnel_RS_Proviseur{
    "NetTableAmb_FonctionPersonnel_RS_Proviseur", u"Proviseur"};
inline constexpr TChaineRessource NetTableAmb_FonctionPersonnel_RS_Surveillant{
    "NetTableAmb_FonctionPersonnel_RS_Surveillant", u"Surveillant"};
inline constexpr TChaineRessource NetTableAmb_FonctionPersonnel_RS_CPE{"NetTableAmb_FonctionPersonnel_RS_CPE",
                                                                        u"CPE"};

// The five built-in functions, origins 1 to 5 in order: each found by its
// origin, else by its name (and then left as it is); made with its origin
// and kind when missing and creation is allowed; then kept by the table as
// a built-in function (protected; the teachers' one remembered).
class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
