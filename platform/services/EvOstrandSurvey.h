#pragma once
// The survey library: one collection of the Halvorn's metrics for a side
// (public or private) and the notice that a side was switched on or off,
// both sent to the side's metrics server over HTTP (platform/net/HttpExchange.h).
//
// A collection downloads the side's collection description from its download
// site, collects the facts it names, writes them as XML into the temporary
// folder of the local settings ([Base] dOMBRELTEMPDIR) and uploads the file's
// text to the side's upload site. The description is read as data, never
// run: one fact a line, "collect NAME" (NAME one of clients, clientGroups,
// subclients); blank lines and lines starting with '#' are skipped.

enum eOstrandSurveyStatus : int {
    kOstrandSurveySucceeded = 0,
    kOstrandSurveyXmlFailed = 3,
    kOstrandSurveyWriteFailed = 4,
    kOstrandSurveyHttpFailed = 5,
    kOstrandSurveyUploadFailed = 6,
    kOstrandSurveyNotUploaded = 8,
    kOstrandSurveyDownloadFailed = 11,
};

// One collection and upload for the side: 5 when a site is not set or not an
// http site, 11 when the description cannot be downloaded, 3 when it names
// something unknown, 8 when it names nothing (nothing is uploaded), 4 when
// the file cannot be written, 6 when the upload is refused. The side's last
// script download, collection and upload times are stored as each is done.
eOstrandSurveyStatus getOstrandSurvey(int privateSide);
// Tells the side's upload site whether the side is now on or off
// ("<MetricsOQDisable privateSide="P" enabled="E" />"): 5 or 6 as above.
eOstrandSurveyStatus sendMetricsOQDisable(int privateSide);
