#pragma once
// The stored forms of the SMS templates (model/stored/decl/SMSEtSignatures.toml),
// the renaming of user templates whose labels the built-in templates of 23
// took, and the built-in templates a base receives.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/NetTableAmb_LettreType.h"
#include "model/stored/decl/SMSEtSignatures.h"
#include "model/tables/Type_GenreIndividuMessage.h"
#include "store/net/NetXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// The addressee of a template of grades files before 12 (one byte).
enum TypeDestinataireSMSType : uint8_t {
    DESTINATAIRE_Eleve,
    DESTINATAIRE_Responsable,
    DESTINATAIRE_Professeur,
    DESTINATAIRE_Personnel
};
// The kind of information of a template of grades files before 12 (one byte).
enum TypeGenreInfoSMS : uint8_t { SMS_Info_Eleve, SMS_Info_Diverse, SMS_Info_Retard, SMS_Info_Absence };

// A person kind of the SMS layouts before 20, from the low seven bits of its
// low byte: 0 to 2 as they are, 3 and 4 staff, 5 to 7 one down; 8 to 127
// give GIM_Professeur.
TypeGenreIndividuMessage GenreDestinataireAvant20(int32_t AValeur);

// Renames a user template read from a file before 23 whose label (letters A
// to Z in lower case) is one the built-in templates of 23 took: " (2)" is
// appended to it.
class TActionRennomageLibelleIdemInitiaux : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;
    // Armed for the template being read.
    void SetInfos() { Activer(); }

protected:
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// Grades files before 12.
class TNetSMSTypeCPKORAvant12_0_0 : public TNetSMSTypeCPKORAvant12_0_0_Base {
public:
    using TNetSMSTypeCPKORAvant12_0_0_Base::TNetSMSTypeCPKORAvant12_0_0_Base;

    // The origin of a built-in template of those files, by its exact label
    // (case included); OCSMST_Utilisateur for any other label.
    static TypeOrigineCreationSMSType OrigineDeLibelle(const QString& ALibelle);

protected:
    void CompleterLecture(const TypeNetSMSTypeCPKORAvant12_0_0& ASource, TypeSMSTypeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Every file before 20.
class TNetSMSTypeCPAmbAvant20_0_0 : public TNetSMSTypeCPAmbAvant20_0_0_Base {
public:
    using TNetSMSTypeCPAmbAvant20_0_0_Base::TNetSMSTypeCPAmbAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSMSTypeCPAmbAvant20_0_0& ASource, TypeSMSTypeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files from 20 to before 23: the renaming is armed for each template.
class TNetSMSTypeCPAmbAvant23_0_0 : public TNetSMSTypeCPAmbAvant23_0_0_Base {
public:
    using TNetSMSTypeCPAmbAvant23_0_0_Base::TNetSMSTypeCPAmbAvant23_0_0_Base;

    void SetActionRenommage(TActionRennomageLibelleIdemInitiaux* AAction) { FActionRenommage = AAction; }
    TActionRennomageLibelleIdemInitiaux* ActionRenommage() const { return FActionRenommage; }

protected:
    void CompleterLecture(const TypeNetSMSTypeCPAmbAvant23_0_0& ASource, TypeSMSTypeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TActionRennomageLibelleIdemInitiaux* FActionRenommage = nullptr;
};

// The names the other layers know these forms by.
using TNetSMSType = TNetSMSTypeCP;
using TNetSMSTypeKORAvant12_0_0 = TNetSMSTypeCPKORAvant12_0_0;
using TNetSMSTypeAmbAvant20_0_0 = TNetSMSTypeCPAmbAvant20_0_0;
using TNetSMSTypeAmbAvant23_0_0 = TNetSMSTypeCPAmbAvant23_0_0;
using TInstanciateurSMSType = TInstanciateurSMSTypeCP;

// Attaches the renaming to the layout of files before 23.
void ApresInstanciationSMSType(TNetBase* ANetBase, TNetXi* ANet);

// The built-in SMS templates: ten for the guardians, each found by addressee
// kind, category and label (a template found keeps its own origin) and made
// when missing unless creation is off, then kept from change; and "Bonne
// rentrée" for the teachers, made only in a table that was empty.
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;

    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;

    // The template of that addressee kind, category and label, made when
    // missing unless ASansCreation; 0 when none.
    uint32_t CreerTypeSMSInitial(bool ASansCreation, TypeOrigineCreationSMSType AOrigine,
                                 TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                 const QString& ALibelle, const QString& ATexte, TypeProduitsMessage AProduits,
                                 TypeOptionsVisibiliteMessage AOptions);
};

} // namespace vsm
