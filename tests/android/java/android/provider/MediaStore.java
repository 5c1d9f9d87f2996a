package android.provider;

import splotchly.stub.Calls;

public final class MediaStore {
    private MediaStore() {}

    public static final class Images {
        private Images() {}

        public static final class Media {
            /** When set, the gallery refuses the picture, as a full or locked one does. */
            public static boolean failInsert = false;

            private Media() {}

            public static String insertImage(android.content.ContentResolver resolver,
                    android.graphics.Bitmap bitmap, String title, String description) {
                String location = failInsert ? null : "content://media/external/images/media/42";
                Calls.add("Media.insertImage(" + resolver + ", " + bitmap + ", \"" + title + "\", \""
                        + description + "\") -> " + location);
                return location;
            }
        }
    }
}
