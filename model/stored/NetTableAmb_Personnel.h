#pragma once
// The stored forms of the staff (model/stored/decl/Personnels.toml) and the
// five built-in staff members of a new base.
//
// Every layout stores the origin and the link state as Cardinals holding the
// ordinal; reading keeps their low byte. Files before 20 had no workspace
// login: the one each such person gets is computed from the name with the
// logins' name rules, which this layer does not have yet, so it stays 0 (the
// staff table refuses such a person).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Personnels.h"

namespace vsm {

class TNetPersonnel : public TNetPersonnel_Base {
public:
    using TNetPersonnel_Base::TNetPersonnel_Base;

protected:
    void CompleterLecture(const TypeNetPersonnel& ASource, TypePersonnel& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypePersonnel& ASource, TypeNetPersonnel& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

class TNetPersonnelAvant23 : public TNetPersonnelAvant23_Base {
public:
    using TNetPersonnelAvant23_Base::TNetPersonnelAvant23_Base;

protected:
    void CompleterLecture(const TypeNetPersonnelAvant23& ASource, TypePersonnel& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetPersonnelAvant22 : public TNetPersonnelAvant22_Base {
public:
    using TNetPersonnelAvant22_Base::TNetPersonnelAvant22_Base;

protected:
    void CompleterLecture(const TypeNetPersonnelAvant22& ASource, TypePersonnel& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetPersonnelAvant21 : public TNetPersonnelAvant21_Base {
public:
    using TNetPersonnelAvant21_Base::TNetPersonnelAvant21_Base;

protected:
    void CompleterLecture(const TypeNetPersonnelAvant21& ASource, TypePersonnel& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetPersonnelAvantAmberon : public TNetPersonnelAvantAmberon_Base {
public:
    using TNetPersonnelAvantAmberon_Base::TNetPersonnelAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetPersonnelAvantAmberon& ASource, TypePersonnel& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_Personnel_RS_ChefDEtablissement{
    "NetTableAmb_Personnel_RS_ChefDEtablissement", u"Chef d'établissement"};
inline constexpr TChaineRessource NetTableAmb_Personnel_RS_CPE{"NetTableAmb_Personnel_RS_CPE", u"CPE"};
inline constexpr TChaineRessource NetTableAmb_Personnel_RS_AssSociale{"NetTableAmb_Personnel_RS_AssSociale",
                                                                      u"Ass. sociale"};
inline constexpr TChaineRessource NetTableAmb_Personnel_RS_Surveillant{"NetTableAmb_Personnel_RS_Surveillant",
                                                                       u"Surveillant"};
inline constexpr TChaineRessource NetTableAmb_Personnel_RS_ConseilDeDiscipline{
    "NetTableAmb_Personnel_RS_ConseilDeDiscipline", u"Conseil de discipline"};
inline constexpr TChaineRessource NetTableAmb_Personnel_RS_FonctionProviseur{
    "NetTableAmb_Personnel_RS_FonctionProviseur", u"Proviseur"};
inline constexpr TChaineRessource NetTableAmb_Personnel_RS_FonctionCPE{"NetTableAmb_Personnel_RS_FonctionCPE", u"CPE"};
inline constexpr TChaineRessource NetTableAmb_Personnel_RS_FonctionAssistanteSociale{
    "NetTableAmb_Personnel_RS_FonctionAssistanteSociale", u"Assistante sociale"};
inline constexpr TChaineRessource NetTableAmb_Personnel_RS_FonctionSurveillant{
    "NetTableAmb_Personnel_RS_FonctionSurveillant", u"Surveillant"};

// In a table that was empty: the head of establishment, the education
// counsellor, the social worker, the supervisor and the disciplinary board,
// origins 1 to 5. Each is found by its origin, else by its name with an empty
// first name (and then given its origin), else created with the empty
// logins the built-in rows share and the function of its label when the base
// has it.
class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
    // The person, 0 when none could be made.
    uint32_t CreerPersonnelInitial(const QString& ANom, const QString& AFonction,
                                   TypeOrigineCreationPersonnel AOrigine);
};

} // namespace vsm
