#pragma once
// The stored forms of the teachers (model/stored/decl/Professeurs.toml) and
// the two built-in teachers.
//
// Every layout reads the occurrence count as the 32 bits it stores and the
// preferred subject with the subject table's substitute subject when the
// stored one is 0 or unknown (no error then). Files of 20 to 21 and the
// Amberon files before 20 named the teacher's establishment: once the
// teacher is in its table, a post-read action makes it a
// teacher-establishment relation. Files before 21 named the town of birth as
// a text: it is found by name, else created.
//
// Grades files before 12 kept a short teacher record: a teacher marked as
// historical is dropped from the table and made a history teacher (the
// converter "SeparationProfesseurHistoriqueKOR" maps its old ident to the
// new one, as it does for the others, whose ident stays); the others get the
// first rights profile when theirs is missing, and constraints of their
// own. Two steps of that rebuilding are not made here: the old teachers'
// information table (logins, contact details) does not exist in this base,
// so nothing is taken from it; and the login this program gives each such
// teacher needs the logins' name rules, which this layer does not have yet,
// so that login stays 0 (the teacher table refuses such a teacher).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Professeurs.h"
#include "store/commands/NetXiAmb.h"

namespace vsm {

class TBaseXi;

// The town of that name: found ignoring case and accents, else created in
// the department of the empty code; 0 for an empty name or when the creation
// fails.
uint32_t VilleDeNom(TBaseXi* ABaseXi, const QString& ANom);

// Turns the establishment a teacher of an older file named into a
// teacher-establishment relation once the teacher is in its table.
class TActionPLAConversionEtablissementVS : public TActionPostLectureArticleAmb {
public:
    using TActionPostLectureArticleAmb::TActionPostLectureArticleAmb;
    void Init() override;
    // Armed for the article being read.
    void SetInfos(uint32_t AIdentEtablissementVS);
    uint32_t IdentEtablissementVS() const { return FIdentEtablissementVS; }

protected:
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

private:
    uint32_t FIdentEtablissementVS = 0;
};

// The layouts that carry the establishment hand it to the action the
// instanciator attaches.
class TAvecActionEtablissementVS {
public:
    void SetActionEtablissementVS(TActionPLAConversionEtablissementVS* AAction) { FActionEtablissementVS = AAction; }

protected:
    void ArmerActionEtablissementVS(uint32_t AIdentEtablissementVS) {
        if (FActionEtablissementVS)
            FActionEtablissementVS->SetInfos(AIdentEtablissementVS);
    }

private:
    TActionPLAConversionEtablissementVS* FActionEtablissementVS = nullptr;
};

class TNetProfesseur : public TNetProfesseur_Base {
public:
    using TNetProfesseur_Base::TNetProfesseur_Base;

protected:
    void CompleterLecture(const TypeNetProfesseur& ASource, TypeProfesseur& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeProfesseur& ASource, TypeNetProfesseur& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

class TNetProfesseurAvant23 : public TNetProfesseurAvant23_Base {
public:
    using TNetProfesseurAvant23_Base::TNetProfesseurAvant23_Base;

protected:
    void CompleterLecture(const TypeNetProfesseurAvant23& ASource, TypeProfesseur& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetProfesseurAvant22 : public TNetProfesseurAvant22_Base, public TAvecActionEtablissementVS {
public:
    using TNetProfesseurAvant22_Base::TNetProfesseurAvant22_Base;

protected:
    void CompleterLecture(const TypeNetProfesseurAvant22& ASource, TypeProfesseur& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetProfesseurAvant21 : public TNetProfesseurAvant21_Base, public TAvecActionEtablissementVS {
public:
    using TNetProfesseurAvant21_Base::TNetProfesseurAvant21_Base;

protected:
    void CompleterLecture(const TypeNetProfesseurAvant21& ASource, TypeProfesseur& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

class TNetProfesseurAMBAvant20_0_0 : public TNetProfesseurAMBAvant20_0_0_Base, public TAvecActionEtablissementVS {
public:
    using TNetProfesseurAMBAvant20_0_0_Base::TNetProfesseurAMBAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetProfesseurAMBAvant20_0_0& ASource, TypeProfesseur& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetProfesseurKORAvant12_0_0 : public TNetProfesseurKORAvant12_0_0_Base {
public:
    using TNetProfesseurKORAvant12_0_0_Base::TNetProfesseurKORAvant12_0_0_Base;

    // The statuses exist before the teachers are read.
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetProfesseurKORAvant12_0_0& ASource, TypeProfesseur& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    // A historical teacher: the abandon error and a history teacher; the
    // converter records the old ident's replacement either way.
    void SeparerHistorique(const TypeNetProfesseurKORAvant12_0_0& ASource, TypeProfesseur& AProfesseur,
                           IPtr<IErreur>& AErreur);
    void CreerContraintesProfesseur(TypeProfesseur& AProfesseur, IPtr<IErreur>& AErreur);
};

inline constexpr TChaineRessource NetTableAmb_Professeur_RS_NomProfNonDesigne{
    "NetTableAmb_Professeur_RS_NomProfNonDesigne", u"- Non encore désigné -"};

// The default teacher (no name, one occurrence) and, in the school and
// timetable products, the teacher "- Non encore désigné -" (300
// occurrences): each found by its name, else created when creation is
// allowed, and kept by the table. A created teacher gets the empty logins
// the built-in rows share and constraints of its own. This edition registers
// no users base, so the default teacher never takes a user's password.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxAmberon {
public:
    // The product of this program: grades files.
    explicit TGestionnaireArticlesInitiauxProfesseur(TBaseXiAmb* ABaseXiAmb);
    TGestionnaireArticlesInitiauxProfesseur(TBaseXiAmb* ABaseXiAmb, uint8_t AGenreProduitApplication);

    void Initialiser(bool ASansCreation) override;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;

    // The teacher of that name and first name, created when missing and
    // allowed; 0 when none.
    uint32_t CreerProfesseurInitial(bool ASansCreation, const QString& ANom, const QString& APrenom,
                                    int32_t ANombreDOccurences, bool AAvecMotDePasseUtilisateur);

private:
    uint8_t FGenreProduitApplication;
};

// Attaches the establishment action to the layouts before 22 (not to the
// grades files before 12) and registers the converters of older files.
void ApresInstanciationProfesseur(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
