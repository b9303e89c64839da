#include "model/queries/RequetesVisu_Coordonnees.h"

#include "model/queries/RequetesVisu_Pays.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/tables/decl/Lieux.h"
#include "platform/rtl/Chaines.h"

namespace vsm {

TRequetesVisuCoordonnees::TRequetesVisuCoordonnees(TBaseXi* ABase, TRequetesCoordonnees* ARequetesCoordonnees,
                                                   TRequetesVisuPays* ARequetesVisuPays, TXiVille* AXiVille)
    : TRequetesVisu(ABase), FRequetesCoordonnees(ARequetesCoordonnees), FRequetesVisuPays(ARequetesVisuPays),
      FXiVille(AXiVille) {}

void TRequetesVisuCoordonnees::Pays(uint32_t ANumero, QString& ATexte) const {
    TypeInfosAdresse a;
    FRequetesCoordonnees->LireInfosAdresse(ANumero, a);
    FRequetesVisuPays->Nom(a.NumeroPays, ATexte);
}

void TRequetesVisuCoordonnees::Ville(uint32_t ANumero, QString& ATexte) const {
    TypeInfosAdresse a;
    FRequetesCoordonnees->LireInfosAdresse(ANumero, a);
    ATexte = FXiVille->GetLibelle(a.NumeroVille);
}

void TRequetesVisuCoordonnees::Departement(uint32_t ANumero, QString& ATexte) const {
    TypeInfosAdresse a;
    FRequetesCoordonnees->LireInfosAdresse(ANumero, a);
    ATexte = a.CodeDepartement;
}

void TRequetesVisuCoordonnees::FormaterTelephone(const QString& ANumeroTelephone, QString& ATexte) {
    ATexte = Trim(ANumeroTelephone);
    if (ATexte.isEmpty() || ANumeroTelephone.size() > 10)
        return;
    const QString n = ATexte;
    ATexte = n.mid(0, 2) + u' ' + n.mid(2, 2) + u' ' + n.mid(4, 2) + u' ' + n.mid(6, 2) + u' ' + n.mid(8, 2);
}

void TRequetesVisuCoordonnees::FormaterTelephonePortable(const QString& ANumeroTelephone, const QString& AIndicatif,
                                                         bool AAvecIndicatif, QString& ATexte) {
    QString numero;
    FormaterTelephone(ANumeroTelephone, numero);
    ATexte.clear();
    if (numero.isEmpty())
        return;
    const QString indicatif = Trim(AIndicatif);
    if (AAvecIndicatif && !indicatif.isEmpty())
        ATexte = u'(' + indicatif + QStringLiteral(") ") + numero;
    else
        ATexte = numero;
}

void TRequetesVisuCoordonnees::TelephoneFixe(uint32_t ANumero, bool AFormate, QString& ATexte) const {
    TypeInfosTelephone t;
    FRequetesCoordonnees->LireInfosTelephone(ANumero, t);
    if (AFormate)
        FormaterTelephone(t.TelephoneFixe, ATexte);
    else
        ATexte = t.TelephoneFixe;
}

void TRequetesVisuCoordonnees::AutreTelephone(uint32_t ANumero, bool AFormate, QString& ATexte) const {
    TypeInfosTelephone t;
    FRequetesCoordonnees->LireInfosTelephone(ANumero, t);
    if (AFormate)
        FormaterTelephone(t.AutreTelephone, ATexte);
    else
        ATexte = t.AutreTelephone;
}

void TRequetesVisuCoordonnees::IndicatifTelephonePortable(uint32_t ANumero, QString& ATexte) const {
    TypeInfosTelephone t;
    FRequetesCoordonnees->LireInfosTelephone(ANumero, t);
    ATexte = t.IndicatifTelPortable;
}

void TRequetesVisuCoordonnees::TelephonePortable(uint32_t ANumero, uint8_t AMode, QString& ATexte) const {
    // An unknown mode must not leave a caller's previous text on show.
    ATexte.clear();
    TypeInfosTelephone t;
    FRequetesCoordonnees->LireInfosTelephone(ANumero, t);
    switch (AMode) {
    case 0:
        ATexte = t.NumeroTelPortable;
        break;
    case 1:
        FormaterTelephonePortable(t.NumeroTelPortable, t.IndicatifTelPortable, false, ATexte);
        break;
    case 2:
        FormaterTelephonePortable(t.NumeroTelPortable, t.IndicatifTelPortable, true, ATexte);
        break;
    default:
        break;
    }
}

void TRequetesVisuCoordonnees::Email(uint32_t ANumero, QString& ATexte) const {
    TypeInfosWeb w;
    FRequetesCoordonnees->LireInfosWeb(ANumero, w);
    ATexte = w.Email;
}

} // namespace vsm
