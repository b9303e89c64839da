#include "ui/controls/OvbsSkinDateEdit.h"

#include "platform/rtl/FormatSettings.h"

#include <QtCore/QStringList>

namespace vsm {

namespace {

// The short date format with two-digit days and months, so that every date
// takes the same positions of the mask.
QString FormatFixe() {
    const QString f = FormatSettings().ShortDateFormat.toLower();
    QString r;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        qsizetype n = 1;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        if (c == u'd' || c == u'm')
            r += QString(2, c);
        else if (c == u'y')
            r += QString(n <= 2 ? 2 : 4, c);
        else if (c == u'/')
            r += FormatSettings().DateSeparator;
        else
            r += QString(n, c);
        i += n;
    }
    return r;
}

// The mask of that format: a digit or nothing for each figure, the rest
// literal, blanks shown as spaces.
QString MasqueDe(const QString& AFormat) {
    QString m;
    for (QChar c : AFormat) {
        if (c == u'd' || c == u'm' || c == u'y')
            m += u'9';
        else
            m += QStringLiteral("\\") + c;
    }
    return m + QStringLiteral(";1; ");
}

} // namespace

TOvbsSkinDateEdit::TOvbsSkinDateEdit(vcl::TCustomControl* AOwner)
    : TOvbsEditionSkinnee<vcl::TCustomMaskEdit>(AOwner), FCalendrier(std::make_unique<TOvbsSkinMonthCalendar>(this)) {
    SetHeight(17);
    FCalendrier->SetVisible(false);
    FMiseAJourTexte = true;
    SetEditMask(MasqueDe(FormatFixe()));
    FMiseAJourTexte = false;
}

TOvbsSkinDateEdit::~TOvbsSkinDateEdit() = default;

HRESULT TOvbsSkinDateEdit::QueryInterface(const TGUID& AIID, void** AObj) {
    if (!AObj)
        return E_NOINTERFACE;
    if (AIID == IGestionCalendrier::IID || AIID == IInterface::IID) {
        *AObj = static_cast<IGestionCalendrier*>(this);
        return S_OK;
    }
    *AObj = nullptr;
    return E_NOINTERFACE;
}

QString TOvbsSkinDateEdit::TexteDeDate(TDateTime ADate) const {
    if (ADate == 0)
        return QString();
    return FormatDateTime(FormatFixe(), ADate);
}

void TOvbsSkinDateEdit::SetDate(TDateTime AValeur) {
    const bool change = AValeur != FDate;
    FDate = AValeur;
    FMiseAJourTexte = true;
    SetText(TexteDeDate(AValeur));
    FMiseAJourTexte = false;
    if (change && OnDateChange)
        OnDateChange(this);
}

void TOvbsSkinDateEdit::SetDateSansEvenement(TDateTime AValeur) {
    TNotifyEvent evenement = std::move(OnDateChange);
    OnDateChange = nullptr;
    try {
        SetDate(AValeur);
    } catch (...) {
        OnDateChange = std::move(evenement);
        throw;
    }
    OnDateChange = std::move(evenement);
}

void TOvbsSkinDateEdit::SetJoursInterdits(TbsDaysOfWeeks AValeur) {
    FJoursInterdits = AValeur;
    FCalendrier->JoursInterdits = AValeur;
}

void TOvbsSkinDateEdit::SetMinDate(TDateTime AValeur) {
    FMinDate = AValeur;
    FCalendrier->SetDateMin(AValeur);
}

void TOvbsSkinDateEdit::SetMaxDate(TDateTime AValeur) {
    FMaxDate = AValeur;
    FCalendrier->SetDateMax(AValeur);
}

void TOvbsSkinDateEdit::SetModeAffichageMois(TypeModeAffichageMois AValeur) {
    FCalendrier->SetModeAffichageMois(AValeur);
}

void TOvbsSkinDateEdit::AjouterDateInterdite(TDateTime ADate) { FCalendrier->AjouterDateInterdite(ADate); }

void TOvbsSkinDateEdit::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) {
    FCalendrier->AjouterPeriodeInterdite(ADebut, AFin);
}

void TOvbsSkinDateEdit::AjouterDatesInterdites(const std::vector<TDateTime>& ADates) {
    FCalendrier->AjouterDatesInterdites(ADates);
}

void TOvbsSkinDateEdit::AjouterJourInterdit(TbsDaysOfWeek AJour) {
    FJoursInterdits.Inclure(AJour);
    FCalendrier->AjouterJourInterdit(AJour);
}

void TOvbsSkinDateEdit::SetPersonnalisationCalendrier(IPersonnalisationCalendrier* APersonnalisation) {
    FPersonnalisation = APersonnalisation;
    if (FPersonnalisation)
        FPersonnalisation->InitialiserCalendrier(this);
    FCalendrier->SetPersonnalisationCalendrier(APersonnalisation);
}

bool TOvbsSkinDateEdit::EstDateInterdite(TDateTime ADate) const {
    if (FMinDate != 0 && ADate < FMinDate)
        return true;
    if (FMaxDate != 0 && ADate > FMaxDate)
        return true;
    if (FJoursInterdits.Contient(JourDeSemaine(ADate)))
        return true;
    return FCalendrier && FCalendrier->DatesInterdites().Contains(DateOf(ADate));
}

bool TOvbsSkinDateEdit::TexteValide(const QString& ATexte) const {
    const QChar sep = FormatSettings().DateSeparator;
    // The pattern of the latest date tells which part is which.
    const QStringList modele = FormatDateTime(FormatFixe(), EncodeDate(9999, 12, 31)).split(sep);
    const QStringList parties = ATexte.split(sep);
    if (parties.size() != modele.size())
        return false;
    const bool complet = !ATexte.contains(u' ');
    int jour = 0, mois = 0, annee = 0;
    for (qsizetype i = 0; i < parties.size(); ++i) {
        const QString chiffres = QString(parties[i]).remove(u' ');
        for (QChar c : chiffres)
            if (!c.isDigit())
                return false;
        const bool partieComplete = !parties[i].contains(u' ');
        const QString& role = modele[i];
        const int valeur = chiffres.isEmpty() ? 0 : chiffres.toInt();
        if (role == QStringLiteral("31")) {
            if (chiffres.size() == 1 && !partieComplete && valeur > 3)
                return false;
            if ((partieComplete || chiffres.size() == 2) && (valeur < 1 || valeur > 31))
                return false;
            jour = valeur;
        } else if (role == QStringLiteral("12")) {
            if (chiffres.size() == 1 && !partieComplete && valeur > 1)
                return false;
            if ((partieComplete || chiffres.size() == 2) && (valeur < 1 || valeur > 12))
                return false;
            mois = valeur;
        } else {
            // The year must be above 0 once anything of it is typed.
            if ((!chiffres.isEmpty() || partieComplete) && (valeur <= 0 || valeur > role.toInt()))
                return false;
            annee = valeur;
        }
    }
    if (!complet)
        return true;
    TDateTime d = 0;
    if (!TryEncodeDate(annee, mois, jour, d))
        return false;
    return !EstDateInterdite(d);
}

void TOvbsSkinDateEdit::TaperCaractere(QChar ACaractere) {
    const QString avant = Text();
    const int position = SelStart();
    TOvbsEditionSkinnee<vcl::TCustomMaskEdit>::TaperCaractere(ACaractere);
    if (Text() == avant || TexteValide(Text()))
        return;
    // Refused: the text stays as it was.
    FMiseAJourTexte = true;
    SetText(avant);
    FMiseAJourTexte = false;
    SetSelStart(position);
    vcl::MessageBeep();
}

void TOvbsSkinDateEdit::Change() {
    TOvbsEditionSkinnee<vcl::TCustomMaskEdit>::Change();
    if (FMiseAJourTexte || Text().contains(u' '))
        return;
    // A complete date typed becomes the date.
    TDateTime d = 0;
    if (TexteValide(Text()) && TryStrToDate(Text(), d) && d != FDate) {
        FDate = d;
        if (OnDateChange)
            OnDateChange(this);
    }
}

} // namespace vsm
